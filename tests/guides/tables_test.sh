#!/usr/bin/env bash
# Every Markdown table of every guide is a table in its HTML page: as many
# <table> elements as the source has tables (a header row followed by its
# row of dashes, outside code blocks), and no row of dashes left as text.
# Usage: tables_test.sh DOCS_DIR PAGES_DIR NAME...
set -u
docs=$1 pages=$2
shift 2
status=0
for name in "$@"; do
  tables=$(awk '
    /^[ ]*(```|~~~)/ { fenced = !fenced; previous = ""; next }
    !fenced && previous ~ /^[ ]*\|/ && $0 ~ /^[ ]*\|?[ ]*:?-+:?[ ]*(\|[ ]*:?-+:?[ ]*)*\|?[ ]*$/ { n++ }
    { previous = fenced ? "" : $0 }
    END { print n + 0 }' "$docs/$name.md")
  made=$(grep -c '^<table>' "$pages/$name.html")
  echo "$name: $tables tables in the Markdown, $made in the page"
  if [ "$tables" != "$made" ]; then
    echo "FAIL: $name.html: $made of $tables tables" >&2
    status=1
  fi
  if grep -nE '\|[ ]*:?-{3,}' "$pages/$name.html"; then
    echo "FAIL: $name.html keeps a table's row of dashes as text" >&2
    status=1
  fi
done
exit $status
