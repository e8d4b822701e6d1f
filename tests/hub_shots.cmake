# The hub's capture run through the real game: thirteen pictures, each drawn in full.
add_test(NAME hub_shots
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/hub/hub_shots_check.py --game $<TARGET_FILE:mopli>
    --work ${CMAKE_BINARY_DIR}/hub_shots)
set_tests_properties(hub_shots PROPERTIES LABELS screenshot TIMEOUT 600 RUN_SERIAL TRUE)
