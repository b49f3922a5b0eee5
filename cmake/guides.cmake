# The guides as HTML pages, made at build time from their one Markdown source
# in docs/ with cmark-gfm and its table extension (Debian's cmark-gfm
# package), so that the guides' tables are tables: build/guides/<name>.html.
# korva_guides_html is the list of pages; the target `guides` makes them and
# is part of the default build, so an install or a package always has them.
# Without cmark-gfm the list is empty: the Windows package refuses to be made
# then, a Linux build just goes without the pages.
find_program(KORVA_CMARK_GFM cmark-gfm)
set(korva_guides_html)
if(NOT KORVA_CMARK_GFM)
  message(WARNING "cmark-gfm not found (Debian package cmark-gfm): no HTML pages of the guides")
  return()
endif()

set(korva_guide_names korva korva-sim korva-server korva-traza link-protocol)
foreach(name ${korva_guide_names})
  set(page ${CMAKE_BINARY_DIR}/guides/${name}.html)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DCMARK=${KORVA_CMARK_GFM} -DSOURCE=${CMAKE_SOURCE_DIR}/docs/${name}.md
            -DPAGE=${page} -P ${CMAKE_SOURCE_DIR}/cmake/guide-page.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/${name}.md ${CMAKE_SOURCE_DIR}/cmake/guide-page.cmake
    COMMENT "Guide ${name}.html"
    VERBATIM)
  list(APPEND korva_guides_html ${page})
endforeach()
add_custom_target(guides ALL DEPENDS ${korva_guides_html})
