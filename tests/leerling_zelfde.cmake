# The simulated pupil gives the same bytes for the same seed: on every system (against the file
# committed with it) and twice in a row. When the program's practice changes, the file is made
# again with:
#   build/bench/leerling --csv --pupils 5 --seed 7 > tests/leerling_verwacht.csv
# Run as: cmake -DLEERLING=<program> -DVERWACHT=<file> -P leerling_zelfde.cmake
foreach(keer 1 2)
    execute_process(COMMAND ${LEERLING} --csv --pupils 5 --seed 7
                    OUTPUT_VARIABLE uit${keer} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "leerling stopped with ${status}")
    endif()
endforeach()
if(NOT uit1 STREQUAL uit2)
    message(FATAL_ERROR "two runs with the same seed differ:\n${uit1}\n---\n${uit2}")
endif()
file(READ ${VERWACHT} verwacht)
if(NOT uit1 STREQUAL verwacht)
    message(FATAL_ERROR "the run differs from ${VERWACHT}:\n${uit1}\n--- expected:\n${verwacht}")
endif()
