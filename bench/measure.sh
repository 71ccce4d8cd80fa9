# measure BOARD COMMAND...: sets milliseconds to the best of $runs runs (five), and kilobytes to their peak.
measure() {
  local board=$1 start elapsed
  shift
  milliseconds=0 kilobytes=0
  for _ in $(seq "${runs:-5}"); do
    start=${EPOCHREALTIME//[.,]/}
    (use_board "$board" && /usr/bin/time -f %M -o "$board/peak" "$@" </dev/null >/dev/null)
    elapsed=$(((${EPOCHREALTIME//[.,]/} - start + 999) / 1000))
    if ((milliseconds == 0 || elapsed < milliseconds)); then milliseconds=$elapsed; fi
    if (($(<"$board/peak") > kilobytes)); then kilobytes=$(<"$board/peak"); fi
  done
}

ratio() { awk "BEGIN { printf \"%.1f\", $1 / $2 }"; }
