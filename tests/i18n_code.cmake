# Every Vietnamese text in the code must have its English, with the same placeholders.
add_test(NAME content_code_texts COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/i18n/check_code_texts.py ${CMAKE_SOURCE_DIR})
set_tests_properties(content_code_texts PROPERTIES LABELS logic)
add_test(NAME content_code_texts_checker COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/i18n/check_code_texts_test.py)
set_tests_properties(content_code_texts_checker PROPERTIES LABELS logic)
