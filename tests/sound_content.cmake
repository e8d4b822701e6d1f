add_test(NAME content_sounds COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/sound/check_sounds.py ${CMAKE_SOURCE_DIR}/content)
add_test(NAME content_sounds_checker COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/sound/check_sounds_test.py)
set_tests_properties(content_sounds content_sounds_checker PROPERTIES LABELS logic)
