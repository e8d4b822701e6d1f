add_test(NAME content_sounds COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/sound/check_sounds.py ${CMAKE_SOURCE_DIR}/content)
set_tests_properties(content_sounds PROPERTIES LABELS logic)
