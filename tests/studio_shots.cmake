# The studio's capture run through the real game, drawn offscreen: it writes its sixteen
# pictures in the order of its table into the capture folder, on the test save file, and ends
# with status 0. Run in script mode by the test below.
if(CMAKE_SCRIPT_MODE_FILE)
  include(${CMAKE_CURRENT_LIST_DIR}/cmake/game_run.cmake)
  game_run_env(${DATA} ${CONTENT})
  execute_process(COMMAND ${GAME} --studio --studio-shots --no-update --bot-out=${DATA}/shots
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run ended with ${rc}:\n${err}")
  endif()
  set(files studio_start studio_full studio_selected studio_drawer studio_looks studio_royal studio_galaxy
      studio_bamboo studio_candy studio_walls home_royal_royal home_galaxy_galaxy home_bamboo_bamboo
      home_candy_candy home_brick_herringbone home_botanical_carpet)
  set(at 0)
  foreach(f IN LISTS files)
    if(NOT EXISTS ${DATA}/shots/${f}.png)
      message(FATAL_ERROR "no capture ${f}.png")
    endif()
    string(SUBSTRING "${out}" ${at} -1 rest)
    string(FIND "${rest}" "/${f}.png saved" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${f}.png not saved in the order of the table")
    endif()
    math(EXPR at "${at} + ${found}")
  endforeach()
  file(GLOB all ${DATA}/shots/*.png)
  list(LENGTH all count)
  if(NOT count EQUAL 16 OR NOT out MATCHES "\\[studio\\] shots done")
    message(FATAL_ERROR "${count} pictures, or no end line")
  endif()
  if(NOT EXISTS ${DATA}/save_test.cfg OR EXISTS ${DATA}/save.cfg)
    message(FATAL_ERROR "the run did not keep to the test save file")
  endif()
  return()
endif()

add_test(NAME studio_shots
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:mopli> -DDATA=${CMAKE_BINARY_DIR}/studio_shots_data
    -DCONTENT=${CMAKE_SOURCE_DIR}/content -P ${CMAKE_CURRENT_LIST_FILE})
set_tests_properties(studio_shots PROPERTIES LABELS screenshot TIMEOUT 600 RUN_SERIAL TRUE)
