# The hub's update prompt and update check run against the updater tests' TLS server.
foreach(t test_hub shot_hub)
  if(TARGET ${t})
    target_sources(${t} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/startup/update_helpers.cpp)
    target_include_directories(${t} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/startup)
    target_link_libraries(${t} PRIVATE OpenSSL::SSL)
  endif()
endforeach()
