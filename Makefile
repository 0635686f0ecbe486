# tavik: the two everyday commands are `make run` and `make test`.
# Each installs the missing Debian packages first: `make run` what building,
# running and playing the game needs (debian/control), the others the test
# tools too (packages.txt).
# The builds themselves are CMake's presets (CMakePresets.json) and the Debian
# package is debhelper's (debian/); this file only calls them.

RELEASE_DIR := build/release
BENCH_DIR   := build/bench
FUZZ_DIR    := build/fuzz
JOBS        := $(shell nproc)
# Whole-program figures: runs of each program, and seconds of idle running.
BENCH_RUNS   ?= 5
IDLE_SECONDS ?= 60
# The window managers whose sessions the whole program runs in: GNOME's, KDE's.
BENCH_WMS    ?= mutter kwin_x11
# Seconds each fuzzer runs: a minute for `make fuzz`, a few for `make test`.
FUZZ_SECONDS ?= 60
# The Debian release that `make test-release` tries: trixie (Debian 13),
# forky (testing), or bookworm (Debian 12) in a new root.
RELEASE      ?= trixie

.PHONY: all deps test-deps build run test test-release test-desktop qa tsan bench fuzz package screenshot icon-sheet translations clean

all: build

deps:
	@sh scripts/install-deps.sh run

test-deps:
	@sh scripts/install-deps.sh test

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./$(RELEASE_DIR)/tavik

# The install, package and Wayland checks of the test tree inspect the
# release tree, as `make run` builds it and as it is packaged. The test
# preset builds the tests
# (BUILD_TESTING) with the checks of the game on a desktop
# (TAVIK_DESKTOP_CHECKS: weston, X11 window managers, the accessibility bus).
test: test-deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=5

# `make test` in a new minimal root of another Debian release, on a clean
# clone of the committed tree; the root's tarball is kept in build/roots/.
test-release: test-deps
	sh scripts/test_release.sh $(RELEASE) build/roots

# `make test` in a new root of RELEASE that is a player's desktop machine:
# DESKTOP's own metapackage (gnome: gnome-core, kde: kde-plasma-desktop)
# installed with its Recommends first.
DESKTOP ?= gnome
test-desktop: test-deps
	sh scripts/test_release.sh $(RELEASE) build/roots $(DESKTOP)

# Debian's quality checks of the package of RELEASE, built in a new root of
# it from a clean clone of the committed tree: lintian, blhc, licensecheck,
# reprotest, piuparts and autopkgtest, one line a job; logs in build/qa/.
# QA_JOBS="reprotest piuparts" runs only those (after the package's build).
QA_JOBS ?=
qa: test-deps
	sh scripts/qa.sh $(RELEASE) build/qa build/roots $(QA_JOBS)

tsan: test-deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan

# A crash or a broken rule fails the run and leaves the input that did it
# in $(FUZZ_DIR).
fuzz: test-deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@sh tests/fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# Built by dpkg-buildpackage from a copy of the tree, so the tree stays as it
# is; the packages land in build/.
package: test-deps
	sh scripts/build_package.sh build

icon-sheet: test-deps
	cmake --preset release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tavik_data
	sh scripts/icon_sheet.sh $(RELEASE_DIR) docs/icons.png

screenshot: test-deps build
	sh scripts/on_virtual_display.sh sh scripts/screenshot.sh $(RELEASE_DIR)/tavik docs/screenshot.png
	sh scripts/on_virtual_display.sh sh scripts/screenshot.sh $(RELEASE_DIR)/tavik docs/screenshot-en.png en

bench: test-deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	@# On a virtual display, so that the shown solve is timed with real flushes.
	@for b in $(BENCH_DIR)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	    sh scripts/on_virtual_display.sh "$$b" || exit 1; done
	sh bench/sound_solve.sh $(BENCH_DIR)
	@for wm in $(BENCH_WMS); do \
	    sh bench/whole_program.sh $(BENCH_DIR) $(BENCH_RUNS) $(IDLE_SECONDS) $$wm || exit 1; done
	sh bench/desktop_named.sh $(BENCH_DIR) $(BENCH_RUNS)

# Brings every translation (translations/tavik_LANG.ts) up to date with the
# texts of the sources, keeping what is translated; NEW=LANG (it, pt_BR)
# first starts the file of a new language (docs/development.md: adding a
# language).
NEW ?=
translations: deps
	@[ -z "$(NEW)" ] || [ -f translations/tavik_$(NEW).ts ] || printf '%s\n' \
	    '<?xml version="1.0" encoding="utf-8"?>' '<!DOCTYPE TS>' \
	    '<TS version="2.1" language="$(NEW)" sourcelanguage="ja_JP">' '</TS>' \
	    >translations/tavik_$(NEW).ts
	cmake --preset release
	cmake --build $(RELEASE_DIR) --target update_translations

clean:
	rm -rf build
