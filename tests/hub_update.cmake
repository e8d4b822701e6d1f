# The hub's update prompt and update check run against the updater tests' TLS server.
if(TARGET test_hub)
  target_sources(test_hub PRIVATE ${CMAKE_CURRENT_LIST_DIR}/startup/update_helpers.cpp)
  target_include_directories(test_hub PRIVATE ${CMAKE_CURRENT_LIST_DIR}/startup)
  target_link_libraries(test_hub PRIVATE OpenSSL::SSL)
endif()
