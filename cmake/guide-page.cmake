# One guide page: cmark-gfm's HTML (tables through its table extension) of SOURCE inside a page that declares UTF-8
# (a browser opening the file from disk would guess otherwise), its title the
# Markdown's first heading. Links to the other guides' .md files point to
# their pages. Run by cmake/guides.cmake as: cmake -DCMARK= -DSOURCE= -DPAGE= -P
execute_process(COMMAND ${CMARK} --extension table --to html ${SOURCE}
                OUTPUT_VARIABLE body RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmark-gfm failed on ${SOURCE}")
endif()
file(STRINGS ${SOURCE} heading LIMIT_COUNT 1 REGEX "^# " ENCODING UTF-8)
string(REGEX REPLACE "^# " "" title "${heading}")
string(REGEX REPLACE "href=\"([a-z-]+)\\.md" "href=\"\\1.html" body "${body}")
# Headings get the ids their links within the guides use, made as the usual
# Markdown sites make them: lower case, blanks as hyphens, punctuation out.
string(REGEX MATCHALL "<h[1-6]>[^<]*</h[1-6]>" headings "${body}")
foreach(h IN LISTS headings)
  string(REGEX REPLACE "^<h([1-6])>([^<]*)</h[1-6]>$" "\\1" level "${h}")
  string(REGEX REPLACE "^<h[1-6]>([^<]*)</h[1-6]>$" "\\1" text "${h}")
  string(TOLOWER "${text}" slug)
  string(REGEX REPLACE "&[a-z]+;" "" slug "${slug}")
  string(REGEX REPLACE "[.,:()?!\"'`/*+=<>{}|~#$%^&]" "" slug "${slug}")
  string(REPLACE " " "-" slug "${slug}")
  string(REPLACE "${h}" "<h${level} id=\"${slug}\">${text}</h${level}>" body "${body}")
endforeach()
string(REPLACE "&" "&amp;" title "${title}")
string(REPLACE "<" "&lt;" title "${title}")
file(WRITE ${PAGE} "<!DOCTYPE html>
<html>
<head>
<meta charset=\"utf-8\">
<title>${title}</title>
<style>
body { font-family: sans-serif; max-width: 50em; margin: 2em auto; padding: 0 1em; line-height: 1.45; }
pre, code { font-family: monospace; background: #f4f4f4; }
pre { padding: .6em; overflow-x: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: .2em .5em; text-align: left; vertical-align: top; }
</style>
</head>
<body>
${body}</body>
</html>
")
