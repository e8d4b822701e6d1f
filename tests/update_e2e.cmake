# The start-up tests run a TLS server of their own: they link libssl.
foreach(t test_startup shot_startup)
  if(TARGET ${t})
    target_link_libraries(${t} PRIVATE OpenSSL::SSL)
  endif()
endforeach()

# End to end against nginx over HTTPS on a loopback port with a certificate made at test time:
# a patch found, downloaded and mounted after a restart, shown in a capture; a patch that keeps
# the hub out of reach dropped at the third start. nginx and openssl come from tools/deps.sh.
add_test(NAME update_e2e
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/startup/update_e2e.py --game $<TARGET_FILE:mopli>
    --source ${CMAKE_SOURCE_DIR} --work ${CMAKE_BINARY_DIR}/update_e2e)
set_tests_properties(update_e2e PROPERTIES LABELS update TIMEOUT 600)
