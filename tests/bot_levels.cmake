# Every level file of the packaged content is played by the auto-play bot, headless, and each
# run must end with every zone done. Each level is its own test (with a data folder of its own,
# so runs in parallel do not share a save), run in script mode by the block below.
if(CMAKE_SCRIPT_MODE_FILE)
  file(REMOVE_RECURSE ${DATA})
  file(MAKE_DIRECTORY ${DATA})
  set(ENV{SDL_VIDEODRIVER} dummy)
  set(ENV{SDL_AUDIODRIVER} dummy)
  set(ENV{MOPLI_DATA_DIR} ${DATA})
  set(ENV{MOPLI_CONTENT} ${CONTENT})
  execute_process(COMMAND ${GAME} --bot --bot-level=${LEVEL} --no-update RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 1200)
  string(REGEX MATCHALL "\\[bot\\] zone [^ \n]+ done=[a-z]+" zones "${out}")
  string(REGEX MATCH "\\[perf\\] [^\n]*" perf "${out}")
  message("${LEVEL}: ${perf}")
  if(NOT rc EQUAL 0 OR NOT perf OR NOT zones)
    message(FATAL_ERROR "the bot run of ${LEVEL} did not end normally (exit ${rc}):\n${out}\n${err}")
  endif()
  foreach(z IN LISTS zones)
    message("  ${z}")
  endforeach()
  if(out MATCHES "\\[bot\\] zone [^ \n]+ done=false")
    message(FATAL_ERROR "the bot left ${LEVEL} unfinished:\n${out}")
  endif()
  return()
endif()

file(GLOB BOT_LEVEL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/levels/*.json)
foreach(f ${BOT_LEVEL_FILES})
  get_filename_component(level ${f} NAME_WE)
  add_test(NAME bot_${level}
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:mopli> -DLEVEL=${level} -DDATA=${CMAKE_BINARY_DIR}/bot_data/${level}
      -DCONTENT=${CMAKE_SOURCE_DIR}/content -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(bot_${level} PROPERTIES LABELS bot TIMEOUT 1200)
endforeach()

# A bot run of a level that does not exist ends at once with a failure instead of waiting in town.
add_test(NAME bot_unknown_level COMMAND $<TARGET_FILE:mopli> --bot --bot-level=no_such_level --no-update)
set_tests_properties(bot_unknown_level PROPERTIES LABELS bot TIMEOUT 60 WILL_FAIL TRUE
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;MOPLI_DATA_DIR=${CMAKE_BINARY_DIR}/bot_data/unknown")
