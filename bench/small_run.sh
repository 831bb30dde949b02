#!/usr/bin/env bash
# The benchmark run once on small archives (--size 1000: seconds), as the test suite runs it: it fails when the
# benchmark stops early or leaves out any figure. The figures themselves are not judged: the machine is shared.
# Usage: small_run.sh PATH/TO/orvantis_bench
set -uo pipefail
bench="$1"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT

"$bench" --size 1000 | tee "$out"
status=${PIPESTATUS[0]}
if ((status != 0)); then
    echo "small run: the benchmark stopped with status $status" >&2
    exit 1
fi

# Every figure line at this size: a time in milliseconds, or an export file's size.
timed=(
    "customer search, 1,000 cards, 3 matches:"
    "customer search, 1,000 cards, all match:"
    "customer search through the finder form, all match:"
    "customer search through the finder form, first in a fresh process:"
    "customer search through the finder form, 4,000 cards:"
    "customer pick, 1,000 cards:"
    "customer export grid open, 1,000 cards:"
    "customer export written, 1,000 cards:"
    "report search, 400 type-1 reports, 3 matches:"
    "report search, 400 type-1 reports, all match:"
    "report pick, 400 type-1 reports:"
    "report export written, 400 type-1 reports:"
    "plant search, 1,000 cards, 3 matches:"
    "plant search, 1,000 cards, all match:"
    "plant search through the finder form, all match:"
    "plant pick, 1,000 cards:"
    "plant export grid open, 1,000 cards:"
    "plant export written, 1,000 cards:"
    "schedule opening: imminent scan, 400 cards:"
    "imminent due-date list fill, 400 cards:"
    "imminent due-date list written, 400 cards:"
    "article search, 1,000 cards, 3 matches:"
    "article search, 1,000 cards, all match:"
    "article search through the finder form, all match:"
    "article pick, 1,000 cards:"
    "low-stock list, 1,000 cards:"
    "inventory of one type, 1,000 cards:"
    "inventory of all articles, 1,000 cards:"
    "article export grid open, 1,000 cards:"
    "article export written, 1,000 cards:"
    "invoice search, 400 invoices, 3 matches:"
    "invoice search, 400 invoices, all match:"
    "invoice search through the finder form, all match:"
    "totals of a 30-line card:"
    "invoice annual summary, 400 invoices:"
    "invoice export written, 400 invoices:"
    "statistics, 12 monthly sums, 400 invoices:"
)
sized=(
    "customer export file:"
    "report export file:"
    "plant export file:"
    "article export file:"
    "invoice export file:"
)

missing=0
for what in "${timed[@]}"; do
    if ! grep -E -q "^$(printf '%s' "$what" | sed 's/[][\.*^$]/\\&/g') +[0-9.]+ ms" "$out"; then
        echo "small run: no figure \"$what\"" >&2
        missing=1
    fi
done
for what in "${sized[@]}"; do
    if ! grep -E -q "^$what [0-9.]+ MB$" "$out"; then
        echo "small run: no figure \"$what\"" >&2
        missing=1
    fi
done
if ((missing)); then
    exit 1
fi
echo "small run: every figure came out"
