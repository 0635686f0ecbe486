# Run by CPack on the staged files before it packs them: strips the game as
# Debian's packaging tools do, without the compiler's .comment and .note
# sections, which the plain strip keeps.
file(GLOB_RECURSE games "${CPACK_TEMPORARY_DIRECTORY}/*/games/tavik")
if(NOT games)
    message(FATAL_ERROR "strip.cmake: no games/tavik in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(game ${games})
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                            --strip-unneeded ${game}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
