# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the content generator twice and compares both outputs with the committed file.
foreach(run 1 2)
  execute_process(COMMAND ${GENERATOR} ${DICTIONARY} ${OUT}.${run}
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the generator failed (${rc})")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}.${run} ${COMMITTED}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "run ${run} of the generator differs from content/base_data.cpp: "
                        "run the regenerate-base target and commit the result")
  endif()
endforeach()
