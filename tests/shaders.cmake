add_test(NAME content_shaders COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check_shaders.sh ${CMAKE_SOURCE_DIR}/content/shaders)
set_tests_properties(content_shaders PROPERTIES LABELS logic)
