# Prints the Debian packages that tavik needs and this machine lacks, one
# relation a line after the list it comes from ("Build-Depends: cmake
# (>= 3.25)", "test: weston"). It reads, in this order:
#   - the installed packages, as
#     dpkg-query -W -f '${Status}\t${Package}\t${Provides}\n' gives them;
#   - debian/control: its Build-Depends (and the build-essential that
#     apt-get build-dep installs beside them), the Depends and Recommends of
#     its binary package;
#   - optionally the test tools' list (packages.txt): a name, or
#     alternatives separated by |, followed by code names is read only on
#     those releases; with qa_root set, only the names marked qa-root are
#     read, the tools of the root in which `make qa` builds the package.
# A relation is there when one of its alternatives is installed, or provided
# by an installed package (libasound2 by libasound2t64), whatever the
# version: the release's own versions are the ones the lists are written for.
# Substitutions (${shlibs:Depends}) are dpkg's to fill in, and are skipped;
# a relation restricted to build profiles counts only where they say so.
# The package build's own tools (debhelper-compat, debhelper, dh-*) count
# only where the package is built: building the game by hand needs none.
# Variables: profiles, the active build profiles, separated by spaces;
# release, this machine's code name; packaging, 1 where the package is built,
# 0 where only the game is; qa_root, 1 in the root where `make qa` builds it.

FNR == 1 { file++ }

file == 1 {
    split($0, f, "\t")
    if (f[1] !~ /^(install|hold) ok installed$/)
        next
    have[f[2]] = 1
    n = split(f[3], provided, ",")
    for (i = 1; i <= n; i++)
        have[name_of(provided[i])] = 1
    next
}

file == 2 && FNR == 1 { check("Build-Depends", "build-essential") }
file == 2 && /^#/ { next }
file == 2 && /^[ \t]/ { value = value " " $0; next }
file == 2 {
    flush()
    field = $0
    sub(/:.*/, "", field)
    value = $0
    sub(/^[^:]*:/, "", value)
    next
}

file == 3 && FNR == 1 { flush() }
file == 3 && /^[ \t]*(#|$)/ { next }
file == 3 {
    # The alternatives of a line are its first field.
    gsub(/[ \t]*\|[ \t]*/, "|")
    releases = 0
    of_release = 0
    of_root = 0
    for (i = 2; i <= NF; i++)
        if ($i == "qa-root")
            of_root = 1
        else if (++releases && $i == release)
            of_release = 1
    if ((!releases || of_release) && (!qa_root || of_root))
        check("test", $1)
}

END { flush() }

# Checks each relation of the control field just read.
function flush(    n, i, relations) {
    if (field ~ /^(Build-Depends(-Arch|-Indep)?|Depends|Recommends)$/) {
        n = split(value, relations, ",")
        for (i = 1; i <= n; i++)
            if (relations[i] !~ /\$\{/ && for_profiles(relations[i]))
                check(field, relations[i])
    }
    field = ""
}

# Prints the relation when none of its alternatives is there.
function check(list, relation,    n, i, alternatives) {
    gsub(/<[^>]*>/, "", relation)
    gsub(/[ \t]+/, " ", relation)
    sub(/^ /, "", relation)
    sub(/ $/, "", relation)
    if (relation == "")
        return
    n = split(relation, alternatives, "|")
    for (i = 1; i <= n; i++)
        if (name_of(alternatives[i]) in have ||
            (!packaging && name_of(alternatives[i]) ~ /^(debhelper(-compat)?|dh-.*)$/))
            return
    print list ": " relation
}

# Whether a relation applies under the active profiles: it has no
# restriction list, or all the terms of one of its lists hold.
function for_profiles(relation,    terms, n, i, term, holds) {
    if (relation !~ /</)
        return 1
    while (match(relation, /<[^>]*>/)) {
        n = split(substr(relation, RSTART + 1, RLENGTH - 2), terms, " ")
        relation = substr(relation, RSTART + RLENGTH)
        holds = 1
        for (i = 1; i <= n; i++) {
            term = terms[i]
            if (term ~ /^!/)
                holds = holds && !index(" " profiles " ", " " substr(term, 2) " ")
            else
                holds = holds && index(" " profiles " ", " " term " ")
        }
        if (holds)
            return 1
    }
    return 0
}

# The package name of one alternative: "libfoo:any (>= 2)" is libfoo.
function name_of(alternative) {
    sub(/^[ \t]+/, "", alternative)
    sub(/[ \t(\[:].*/, "", alternative)
    return alternative
}
