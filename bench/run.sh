#!/bin/bash
# Scan benchmark: tessaline-scan (empty cache, then warm cache) against jdupes, fdupes and
# rdfind on generated trees, with a warm page cache. See bench/README.md.
#
#   bench/run.sh [WORKDIR]            trees "small" and "mixed" (made once, then reused)
#   bench/run.sh [WORKDIR] memory     peak memory per record at 100k and 400k records
#
# Environment: TESSALINE_SCAN (default build/bin/tessaline-scan), REPEAT (runs per tool; the
# fastest counts; default 3), TREES (default "small mixed").
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=${1:-/tmp/tessaline-bench}
mode=${2:-compare}
scan=${TESSALINE_SCAN:-$here/../build/bin/tessaline-scan}
repeat=${REPEAT:-3}
trees=${TREES:-small mixed}
mkdir -p "$work/out"

[ -x "$scan" ] || { echo "no $scan: build first" >&2; exit 1; }
for tool in jdupes fdupes rdfind; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

make_tree() { # kind [files]
    local kind=$1 dest=$work/$1${2:+-$2}
    if [ ! -f "$dest.done" ]; then
        echo "generating $dest ..." >&2
        python3 "$here/gen_tree.py" "$kind" "$dest" ${2:+--files $2}
        touch "$dest.done"
    fi
    echo "$dest"
}

warm_page_cache() {
    find "$1" -type f -print0 | xargs -0 cat > /dev/null
}

# Runs a command REPEAT times; keeps the output and the time figures of the fastest run.
# Prints "wall cpu rss_kb".
measure() { # name output-file before-each-run-command command...
    local name=$1 out=$2 before=$3
    shift 3
    local best="" line
    for ((i = 0; i < repeat; i++)); do
        eval "$before"
        /usr/bin/time -f "%e %U %S %M" -o "$work/out/$name.time" "$@" \
            > "$out.run" 2> "$work/out/$name.err"
        line=$(awk '{printf "%.2f %.2f %d\n", $1, $2 + $3, $4}' "$work/out/$name.time")
        if [ -z "$best" ] || awk -v a="${line%% *}" -v b="${best%% *}" 'BEGIN{exit !(a < b)}'; then
            best=$line
            mv "$out.run" "$out"
        fi
    done
    echo "$best"
}

compare_tree() {
    local tree=$1 label=$2 cache=$work/out/$2-cache.db
    warm_page_cache "$tree"
    declare -A result
    result[tessaline-cold]=$(measure "$label-tessaline-cold" "$work/out/$label-tessaline.txt" \
        "rm -f '$cache'" "$scan" --stats --cache "$cache" "$tree")
    result[tessaline-warm]=$(measure "$label-tessaline-warm" "$work/out/$label-tessaline-warm.txt" \
        ":" "$scan" --stats --cache "$cache" "$tree")
    result[jdupes]=$(measure "$label-jdupes" "$work/out/$label-jdupes.txt" ":" jdupes -r -q "$tree")
    result[fdupes]=$(measure "$label-fdupes" "$work/out/$label-fdupes.txt" ":" fdupes -r -q "$tree")
    result[rdfind]=$(measure "$label-rdfind" "$work/out/$label-rdfind.log" \
        "rm -f '$work/out/$label-rdfind.txt'" \
        rdfind -makeresultsfile true -outputname "$work/out/$label-rdfind.txt" "$tree")

    echo
    echo "== $label: $tree ($(find "$tree" -type f | wc -l) files, $(du -sh "$tree" | cut -f1))"
    python3 "$here/compare.py" "lines:$work/out/$label-tessaline.txt" \
        "lines:$work/out/$label-tessaline-warm.txt" "lines:$work/out/$label-jdupes.txt" \
        "lines:$work/out/$label-fdupes.txt" "rdfind:$work/out/$label-rdfind.txt" || true
    local jdupes_wall=${result[jdupes]%% *} fastest
    fastest=$(printf '%s\n' "${result[jdupes]}" "${result[fdupes]}" "${result[rdfind]}" |
        sort -n | head -1 | cut -d' ' -f1)
    printf '%-16s %8s %8s %10s %10s %12s\n' tool "wall s" "CPU s" "peak MB" "/ jdupes" "/ fastest"
    for tool in tessaline-cold tessaline-warm jdupes fdupes rdfind; do
        read -r wall cpu rss <<< "${result[$tool]}"
        awk -v t="$tool" -v w="$wall" -v c="$cpu" -v r="$rss" -v j="$jdupes_wall" -v f="$fastest" \
            'BEGIN{printf "%-16s %8.2f %8.2f %10.1f %10.2f %12.2f\n", t, w, c, r/1024, w/j, w/f}'
    done
    grep -E "^(records|files hashed|walk)" "$work/out/$label-tessaline-cold.err" | sed 's/^/  cold: /'
    grep -E "^(files hashed|walk)" "$work/out/$label-tessaline-warm.err" | sed 's/^/  warm: /'
}

memory_per_record() {
    local kind small large rss_empty rss_small rss_large
    mkdir -p "$work/empty"
    for kind in tiny sparse; do
        small=$(make_tree $kind 100000)
        large=$(make_tree $kind 400000)
        for cache in no-cache warm-cache; do
            local options=(--no-cache)
            [ $cache = warm-cache ] && options=(--cache "$work/out/memory-cache.db")
            rm -f "$work/out/memory-cache.db"
            for tree in "$small" "$large"; do # fill the cache, so the measured runs read it
                [ $cache = warm-cache ] && "$scan" --min-size 1 "${options[@]}" "$tree" >/dev/null 2>&1
            done
            rss_empty=$(measure mem-empty "$work/out/mem.txt" ":" "$scan" --min-size 1 "${options[@]}" "$work/empty" | cut -d' ' -f3)
            rss_small=$(measure mem-100k "$work/out/mem.txt" ":" "$scan" --min-size 1 "${options[@]}" "$small" | cut -d' ' -f3)
            rss_large=$(measure mem-400k "$work/out/mem.txt" ":" "$scan" --min-size 1 "${options[@]}" "$large" | cut -d' ' -f3)
            awk -v e="$rss_empty" -v s="$rss_small" -v l="$rss_large" -v c="$kind $cache" 'BEGIN{
                printf "%-18s peak RSS: empty %.1f MB, 100k %.1f MB, 400k %.1f MB; bytes per record above start-up: %.0f at 100k, %.0f at 400k, slope %.0f\n",
                    c, e/1024, s/1024, l/1024, (s-e)*1024/100000, (l-e)*1024/400000, (l-s)*1024/300000 }'
        done
    done
}

if [ "$mode" = memory ]; then
    memory_per_record
    exit 0
fi
for kind in $trees; do
    compare_tree "$(make_tree "$kind")" "$kind"
done
