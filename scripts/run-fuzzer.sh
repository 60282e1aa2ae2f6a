#!/bin/sh
# Runs one fuzz target for FUZZ_SECONDS (15 unless set) over its working corpus
# and the committed seeds, into a log of its own; prints the log's end, the
# whole log when the target found something, and exits with the target's status.
fuzzer=$1
name=$(basename "$fuzzer")
seeds="fuzz/corpus/$name"
work="build-fuzz/corpus/$name"
log="build-fuzz/logs/$name.log"
mkdir -p "$work" build-fuzz/logs
"$fuzzer" -max_total_time="${FUZZ_SECONDS:-15}" -print_final_stats=0 \
  "$work" $( [ -d "$seeds" ] && echo "$seeds" ) >"$log" 2>&1
status=$?
if [ $status = 0 ]; then
  printf -- '-- %s\n%s\n' "$name" "$(tail -n 1 "$log")"
else
  printf -- '-- %s FAILED (exit %s)\n%s\n' "$name" "$status" "$(tail -n 60 "$log")"
fi
exit $status
