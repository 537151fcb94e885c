# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The folders are layers that only look down: the content and the assets, the rules of play, the
# save file's rules, the toolkit layer, and last the window's rooms (the window, the selection
# panel and the save, load and records panels). A file may include headers of its own layer and
# of the layers below it; one that includes a header of a layer above its own fails, and so does
# a file below the toolkit layer that includes a header of Qt's widgets or pictures.
#   cmake -DSOURCE=<project folder> -P layers.cmake
set(rank_content 0)
set(rank_assets 0)
set(rank_game 1)
set(rank_save 2)
set(rank_ui 3)
set(rank_window 4)
set(rank_selection 4)
set(rank_panels 4)

# Qt's headers that only the toolkit layer and the rooms may reach.
set(toolkit_headers
  "^Qt(Gui|Widgets)/"
  "^Q(Widget|Application|GuiApplication|Color|Font|FontMetrics|Image|Pixmap|Painter|Icon|Palette|Cursor|KeyEvent|MouseEvent|Accessible.*)$")

function(layer_of path out)
  if(path MATCHES "^save/panels/")
    set(${out} panels PARENT_SCOPE)
  else()
    string(REGEX REPLACE "/.*" "" top "${path}")
    set(${out} ${top} PARENT_SCOPE)
  endif()
endfunction()

set(faults "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE}"
  ${SOURCE}/content/*.h ${SOURCE}/content/*.cpp ${SOURCE}/assets/*.h ${SOURCE}/assets/*.cpp
  ${SOURCE}/game/*.h ${SOURCE}/game/*.cpp ${SOURCE}/save/*.h ${SOURCE}/save/*.cpp
  ${SOURCE}/ui/*.h ${SOURCE}/ui/*.cpp ${SOURCE}/window/*.h ${SOURCE}/window/*.cpp
  ${SOURCE}/selection/*.h ${SOURCE}/selection/*.cpp)
if(NOT sources)
  message(FATAL_ERROR "no sources under ${SOURCE}")
endif()
foreach(source IN LISTS sources)
  layer_of("${source}" own)
  file(STRINGS ${SOURCE}/${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
    if(line MATCHES "<")
      if(rank_${own} LESS rank_ui)
        foreach(pattern IN LISTS toolkit_headers)
          if(header MATCHES "${pattern}")
            string(APPEND faults "  ${source} includes <${header}>\n")
          endif()
        endforeach()
      endif()
      continue()
    endif()
    if(NOT header MATCHES "/")
      continue()
    endif()
    layer_of("${header}" theirs)
    if(NOT DEFINED rank_${theirs})
      string(APPEND faults "  ${source} includes ${header}, which is in no layer\n")
    elseif(rank_${theirs} GREATER rank_${own})
      string(APPEND faults "  ${source} includes ${header}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "An include runs up the layers:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files include only their own layer and the layers below it")
