# What this machine can run, found out once per run, and the run's notes,
# shared by the scripts it starts (sourced by test.sh, build-windows.sh and
# test-dll.sh).
#
# KORVA_32BIT: 1 where 32-bit programs run, 0 where the kernel refuses them.
# Set by hand it forces the answer, so that both paths can be tried on one
# machine: KORVA_32BIT=0 bash scripts/build-windows.sh.
# Where it is 0, scripts/wine64/ goes first on PATH: its wine and wineboot
# start the 64-bit loader, since Debian's wine starts the 32-bit one first
# whenever wine32 is installed, and that fails there even for 64-bit programs.
#
# korva_timed STAGE COMMAND...: runs the command and adds its time to the
# stage. korva_not_run WHAT: names a part this machine could not run. The
# script that sourced this file first prints, when it ends (its EXIT trap
# calls korva_report), the table of the stages with their times and the
# total, then every part not run in one line: nothing is left out in silence.

if [ -z "${KORVA_32BIT:-}" ]; then
  # The i386 loader itself, run: "Exec format error" where the kernel takes
  # no 32-bit program, and no loader at all where i386 is not installed
  # (then wine32 cannot be either).
  if /lib/ld-linux.so.2 --version >/dev/null 2>&1; then KORVA_32BIT=1; else KORVA_32BIT=0; fi
fi
export KORVA_32BIT
if [ "$KORVA_32BIT" = 0 ]; then
  korva_wine64=$(cd "$(dirname "${BASH_SOURCE[0]}")/wine64" && pwd)
  case ":$PATH:" in
    *":$korva_wine64:"*) ;;
    *) export PATH="$korva_wine64:$PATH" ;;
  esac
fi

korva_reports=0
if [ -z "${KORVA_RUN_NOTES:-}" ]; then
  KORVA_RUN_NOTES=$(mktemp -d)
  export KORVA_RUN_NOTES
  korva_reports=1
fi

korva_not_run() { echo "$*" >>"$KORVA_RUN_NOTES/not-run"; }

korva_timed() {
  local stage=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  printf '%s\t%s\n' "$stage" $((SECONDS - start)) >>"$KORVA_RUN_NOTES/stages"
  return $status
}

korva_report() {
  [ "$korva_reports" = 1 ] || return 0
  if [ -s "$KORVA_RUN_NOTES/stages" ]; then
    # One row a stage, in the order they first ran: its time (m:ss), first
    # so that the column stays straight whatever the names' letters.
    awk -F '\t' -v total=$SECONDS '
      !($1 in t) { order[++n] = $1 }
      { t[$1] += $2 }
      function mmss(s) { return sprintf("%d:%02d", s / 60, s % 60) }
      END {
        printf "%8s  %s\n", "tiempo", "etapa"
        for (i = 1; i <= n; i++) printf "%8s  %s\n", mmss(t[order[i]]), order[i]
        printf "%8s  %s\n", mmss(total), "total"
      }' "$KORVA_RUN_NOTES/stages"
  fi
  if [ -s "$KORVA_RUN_NOTES/not-run" ]; then
    echo "no ejecutado en esta máquina: $(paste -s -d ';' "$KORVA_RUN_NOTES/not-run" | sed 's/;/; /g')"
  fi
  rm -rf "$KORVA_RUN_NOTES"
}
