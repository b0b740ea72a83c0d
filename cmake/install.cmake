# `cmake --install` lays the game out as it runs from anywhere: the programs in bin/, and what they read in
# share/vantrel/, which the game finds from where its executable lies. Each player's files stay in his own data
# directory.
install(TARGETS vantrel vantrel-server RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION share/vantrel/content)
install(DIRECTORY ${CMAKE_BINARY_DIR}/sounds/ DESTINATION share/vantrel/sounds)
install(DIRECTORY ${CMAKE_BINARY_DIR}/pictures/ DESTINATION share/vantrel/pictures)

add_test(NAME install COMMAND bash ${PROJECT_SOURCE_DIR}/.ci/check_install ${CMAKE_BINARY_DIR})
set_tests_properties(install PROPERTIES LABELS scenario TIMEOUT 300)
