# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails each kind of system call on the save file in turn, the first call of its kind, then the
# second, and so on until a save no longer reaches that many, one fault to a run of the driver,
# in a folder of its own. Every run must end as a save may (save_driver.cpp). A kind that a save
# makes but that no run managed to fail means the preloaded library never saw it.
# The kinds fifo, folder and link put another thing in the name's place right after a look at it.
# A failing pwrite lets half of its bytes through, and in runs of their own none (a full disk),
# one, and all of a record's but the last. The kind eof makes a read find the file's end before
# its bytes; gone and vanish make an opening find nothing under the name, once or from then on,
# and restat makes the name name another file. A shared lock that fails, as on a file system that
# cannot lock, must leave the panel reading the file as it is.
#   cmake -DDRIVER=<save_driver> -DSHIM=<libsyscall_faults.so>
#         -DSCENARIO=append|overwrite|tail|byte|beyond|new|last -DWORK=<folder> -P faults.cmake
cmake_minimum_required(VERSION 3.22)
set(reached open lstat stat fstat pwrite fsync flock sharedlock fifo folder link restat)
if(NOT SCENARIO STREQUAL "new")
  list(APPEND reached pread eof gone vanish)
endif()
set(kinds ${reached} ftruncate pwrite:0 pwrite:1 pwrite:23)
set(summary "")
foreach(form IN LISTS kinds)
  # A form is a kind, or a kind and the bytes its failing call lets through.
  string(REPLACE ":" ";" parts ${form})
  list(GET parts 0 kind)
  set(through "")
  if(form MATCHES ":(.*)$")
    set(through ":${CMAKE_MATCH_1}")
  endif()
  set(k 1)
  while(TRUE)
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${WORK})
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env LD_PRELOAD=${SHIM} ZELVO_FAULT=${kind}:${k}${through}
              ${DRIVER} ${SCENARIO}
      WORKING_DIRECTORY ${WORK}
      RESULT_VARIABLE result
      ERROR_VARIABLE said)
    if(result EQUAL 2)
      break()
    elseif(NOT result EQUAL 0)
      message(FATAL_ERROR "${SCENARIO}: the ${form} call number ${k} failing:\n${said}")
    endif()
    math(EXPR k "${k} + 1")
    if(k GREATER 100)
      message(FATAL_ERROR "${SCENARIO}: more than 100 ${kind} calls in one save")
    endif()
  endwhile()
  math(EXPR failed "${k} - 1")
  if(failed EQUAL 0 AND kind IN_LIST reached)
    message(FATAL_ERROR "${SCENARIO}: no ${kind} call on the save file was seen")
  endif()
  string(APPEND summary " ${form} ${failed}")
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "${SCENARIO}: every single fault ended rightly; calls failed in turn:${summary}")
