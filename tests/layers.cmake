# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The folders are layers that only look down: the content and the assets, the rules of play, the
# save file and its rules, the toolkit layer, and last the rooms of the window (window/, with the
# selection panel and the panels of saved games in folders of their own inside it). A file may
# include headers of its own layer and of the layers below it, with more rules:
#   - the toolkit layer stands on Qt alone and includes nothing of the game;
#   - inside the rooms, a room's folder may include the window's own headers above it, but the
#     window never includes a room's folder, and no two rooms include each other;
#   - nothing below the toolkit layer includes a header of Qt's widgets or pictures, and nothing
#     above it a header of Qt's widgets: the toolkit layer is the one place that includes them;
#   - no file of the window and its rooms shares its name with a file of a layer below, so that a
#     name says which layer the file is in (window/cells.cpp shows what game/board.h decides).
# With -DGRAPH=<file> it also writes the includes between folders as a Graphviz drawing.
#   cmake -DSOURCE=<project folder> [-DGRAPH=<file.dot>] -P layers.cmake
set(rank_content 0)
set(rank_assets 0)
set(rank_game 1)
set(rank_save 2)
set(rank_ui 3)
set(rank_window 4)

# Qt's headers that only the toolkit layer and the rooms may reach.
set(toolkit_headers
  "^Qt(Gui|Widgets)/"
  "^Q(Widget|Application|GuiApplication|Color|Font|FontMetrics|Image|Pixmap|Painter|Icon|Palette|Cursor|KeyEvent|MouseEvent|Accessible.*)$")

# Qt's widget headers, which only the toolkit layer includes.
set(widget_headers
  "^QtWidgets/"
  "^Q(Application|Widget|[A-Za-z]*Widget|Label|Frame|LineEdit|PushButton|AbstractButton|MessageBox|Shortcut|ToolTip|Style|StyleOption[A-Za-z]*|StylePainter|StyledItemDelegate|(Box|HBox|VBox|Grid|Form|Stacked)?Layout|SpacerItem|Dialog|MainWindow|Menu|ScrollArea)$")

function(folder_of path out)
  get_filename_component(folder "${path}" DIRECTORY)
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(layer_of path out)
  string(REGEX REPLACE "/.*" "" top "${path}")
  set(${out} ${top} PARENT_SCOPE)
endfunction()

set(faults "")
set(edges "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE}"
  ${SOURCE}/content/*.h ${SOURCE}/content/*.cpp ${SOURCE}/assets/*.h ${SOURCE}/assets/*.cpp
  ${SOURCE}/game/*.h ${SOURCE}/game/*.cpp ${SOURCE}/save/*.h ${SOURCE}/save/*.cpp
  ${SOURCE}/ui/*.h ${SOURCE}/ui/*.cpp ${SOURCE}/window/*.h ${SOURCE}/window/*.cpp)
if(NOT sources)
  message(FATAL_ERROR "no sources under ${SOURCE}")
endif()
foreach(source IN LISTS sources)
  layer_of("${source}" own)
  folder_of("${source}" own_folder)
  file(STRINGS ${SOURCE}/${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
    if(line MATCHES "<")
      # Below the toolkit layer no header of Qt's widgets or pictures, above it none of its widgets.
      set(forbidden "")
      set(why "")
      if(rank_${own} LESS rank_ui)
        set(forbidden ${toolkit_headers})
      elseif(rank_${own} GREATER rank_ui)
        set(forbidden ${widget_headers})
        set(why ": only the toolkit layer includes Qt's widget headers")
      endif()
      foreach(pattern IN LISTS forbidden)
        if(header MATCHES "${pattern}")
          string(APPEND faults "  ${source} includes <${header}>${why}\n")
        endif()
      endforeach()
      continue()
    endif()
    if(NOT header MATCHES "/")
      continue()
    endif()
    layer_of("${header}" theirs)
    folder_of("${header}" their_folder)
    if(NOT their_folder STREQUAL own_folder)
      list(APPEND edges "${own_folder}|${their_folder}")
    endif()
    if(NOT DEFINED rank_${theirs})
      string(APPEND faults "  ${source} includes ${header}, which is in no layer\n")
    elseif(rank_${theirs} GREATER rank_${own})
      string(APPEND faults "  ${source} includes ${header}\n")
    elseif(own STREQUAL "ui" AND NOT theirs STREQUAL "ui")
      string(APPEND faults "  ${source} includes ${header}: the toolkit layer stands on Qt alone\n")
    elseif(theirs STREQUAL own AND NOT their_folder STREQUAL own_folder)
      # Inside one layer a folder looks only up its own path: window/panels/ may include window/,
      # never the other way, and never a sibling.
      string(FIND "${own_folder}/" "${their_folder}/" at)
      if(NOT at EQUAL 0)
        string(APPEND faults "  ${source} includes ${header}: ${own_folder}/ may not look into ${their_folder}/\n")
      endif()
    endif()
  endforeach()
endforeach()

# The names of the files below the window, by layer, and the window's files that share one.
foreach(source IN LISTS sources)
  layer_of("${source}" own)
  get_filename_component(stem "${source}" NAME_WE)
  if(rank_${own} LESS rank_window)
    list(APPEND below_${stem} "${source}")
  endif()
endforeach()
foreach(source IN LISTS sources)
  layer_of("${source}" own)
  get_filename_component(stem "${source}" NAME_WE)
  if(own STREQUAL "window" AND DEFINED below_${stem})
    list(JOIN below_${stem} ", " others)
    string(APPEND faults "  ${source} shares its name with ${others}: a file's name says its layer\n")
  endif()
endforeach()

if(GRAPH)
  list(REMOVE_DUPLICATES edges)
  list(SORT edges)
  set(dot "digraph includes {\n  rankdir=TB;\n  node [shape=box, fontname=\"sans\"];\n")
  foreach(edge IN LISTS edges)
    string(REPLACE "|" ";" pair "${edge}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    string(APPEND dot "  \"${from}/\" -> \"${to}/\";\n")
  endforeach()
  string(APPEND dot "}\n")
  file(WRITE "${GRAPH}" "${dot}")
endif()

if(faults)
  message(FATAL_ERROR "An include runs up the layers, or a name hides its layer:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files include only their own layer and the layers below it")
