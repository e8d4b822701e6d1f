# The start-up tests run a TLS server of their own: they link libssl.
foreach(t test_startup shot_startup)
  if(TARGET ${t})
    target_link_libraries(${t} PRIVATE OpenSSL::SSL)
  endif()
endforeach()
