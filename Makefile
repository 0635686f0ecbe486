# tavik: the two everyday commands are `make run` and `make test`.
# Each installs the missing Debian packages first (packages.txt).

RELEASE_DIR := build/release
TEST_DIR    := build/test
JOBS        := $(shell nproc)
# Whole-program figures: runs of each program, and seconds of idle running.
BENCH_RUNS   ?= 5
IDLE_SECONDS ?= 60

.PHONY: all deps build run test bench fuzz package screenshot icon-sheet clean

all: build

deps:
	@sh scripts/install-deps.sh

# The release tree is built as a Debian package is: installed under /usr,
# with Debian's hardening flags.
$(RELEASE_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIK_BENCH=ON \
	    -DCMAKE_INSTALL_PREFIX=/usr -DTAVIK_DEBIAN_FLAGS=ON

# The install, package and Wayland checks of the test tree inspect the
# release tree, as it is packaged.
$(TEST_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DTAVIK_SANITIZE=ON -DTAVIK_WERROR=ON \
	    -DTAVIK_RELEASE_TREE=$(CURDIR)/$(RELEASE_DIR)

build: deps $(RELEASE_DIR)/CMakeCache.txt
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tavik

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "tavik needs a display; without one, try: xvfb-run -s '-screen 0 1024x768x24' make run"; \
	    exit 1; \
	fi
	./$(RELEASE_DIR)/tavik

test: deps $(TEST_DIR)/CMakeCache.txt $(RELEASE_DIR)/CMakeCache.txt
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tavik tavik_data
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=5

# The integer grammar under libFuzzer: `make fuzz` runs it for a minute,
# `make test` for a few seconds.
FUZZ_DIR     := build/fuzz
FUZZ_SECONDS ?= 60

$(FUZZ_DIR)/fuzz_text_to_int: tests/fuzz/fuzz_text_to_int.cpp shell/text_to_int.cpp shell/platform.h | deps
	mkdir -p $(FUZZ_DIR)/corpus
	clang++ -std=c++20 -O1 -g -Wall -Wextra -Werror -I. \
	    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
	    tests/fuzz/fuzz_text_to_int.cpp shell/text_to_int.cpp -o $@

fuzz: $(FUZZ_DIR)/fuzz_text_to_int
	@$(FUZZ_DIR)/fuzz_text_to_int -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $(FUZZ_DIR)/corpus tests/fuzz/corpus > $(FUZZ_DIR)/log 2>&1 \
	    || { cat $(FUZZ_DIR)/log; echo "fuzz: TextToInt failed, see above"; exit 1; }
	@grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' $(FUZZ_DIR)/log

package: build
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	cd $(RELEASE_DIR) && cpack -G DEB
	@ls $(RELEASE_DIR)/tavik_*.deb

screenshot: build
	xvfb-run -a -s '-screen 0 1024x768x24' sh scripts/screenshot.sh $(RELEASE_DIR)/tavik docs/screenshot.png

icon-sheet: deps $(RELEASE_DIR)/CMakeCache.txt
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tavik_data
	sh scripts/icon_sheet.sh $(RELEASE_DIR) docs/icons.png

bench: deps $(RELEASE_DIR)/CMakeCache.txt
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@# On a virtual display, so that the shown solve is timed with real flushes.
	@for b in $(RELEASE_DIR)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	    xvfb-run -a -s '-screen 0 1024x768x24' "$$b" || exit 1; done
	sh bench/sound_solve.sh $(RELEASE_DIR)
	sh bench/whole_program.sh $(RELEASE_DIR) $(BENCH_RUNS) $(IDLE_SECONDS)

clean:
	rm -rf build
