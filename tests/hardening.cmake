# Hostile probes of saves, content, switches and the file system, replayed on the game itself
# (tests/hardening_probes.sh): each must end as the game promises, sanitizer-clean.
add_test(NAME hardening_probes
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/hardening_probes.sh $<TARGET_FILE:mopli> ${CMAKE_SOURCE_DIR}/content
    ${CMAKE_BINARY_DIR}/probes)
set_tests_properties(hardening_probes PROPERTIES LABELS probe TIMEOUT 1500)
