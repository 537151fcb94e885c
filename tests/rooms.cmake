# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window knows its rooms only through their records (window/room.h): its key code, its wiring,
# its rooms' walk and its screen-reader words name no control of a room, nor a handler named for
# one, so that adding a room touches the room's folder and one line of the window. A room's
# controls are the ones its folder builds under a design name ("FrVybor", "Label6").
#   cmake -DSOURCE=<project folder> -P rooms.cmake
set(walkers window/keys.cpp window/events.cpp window/rooms.cpp window/telling.cpp)

file(GLOB room_sources RELATIVE "${SOURCE}" ${SOURCE}/window/*/*.cpp)
if(NOT room_sources)
  message(FATAL_ERROR "no room under ${SOURCE}/window")
endif()
set(names "")
foreach(source IN LISTS room_sources)
  file(STRINGS ${SOURCE}/${source} lines REGEX "\"[A-Z][A-Za-z0-9_]*\"")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "\"[A-Z][A-Za-z0-9_]*\"" quoted "${line}")
    foreach(name IN LISTS quoted)
      string(REPLACE "\"" "" name "${name}")
      list(APPEND names ${name})
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)

set(faults "")
foreach(walker IN LISTS walkers)
  if(NOT EXISTS ${SOURCE}/${walker})
    continue()
  endif()
  list(APPEND read ${walker})
  file(READ ${SOURCE}/${walker} text)
  foreach(name IN LISTS names)
    # The name as an identifier of its own, or as the head of a handler's (ComVybNo_Click).
    if(text MATCHES "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|_[A-Z]|$)")
      string(APPEND faults "  ${walker} names ${name}, a control of a room\n")
    endif()
  endforeach()
endforeach()
if(NOT read)
  message(FATAL_ERROR "none of ${walkers} under ${SOURCE}")
endif()
if(faults)
  message(FATAL_ERROR "The window names a room instead of walking the rooms' records:\n${faults}")
endif()
list(LENGTH names count)
message(STATUS "The window walks its rooms' records and names none of their ${count} controls")
