# Run by cpack once the package is made (CPACK_POST_BUILD_SCRIPTS). The
# package's data list every folder above its files, /opt among them, and
# dpkg counts every folder listed as the package's own: a purge would then
# remove /opt when it is empty, or warn that it is not. /opt belongs to the
# system (base-files makes it on every Debian machine, and no package owns
# it), so its entry is taken out of the data archive; the package owns
# "/opt/Solvan ZA" and what is in it.
foreach(_pacote IN LISTS CPACK_PACKAGE_FILES)
    if(NOT _pacote MATCHES "\\.deb$")
        continue()
    endif()
    set(_pasta "${_pacote}.partes")
    file(REMOVE_RECURSE "${_pasta}")
    file(MAKE_DIRECTORY "${_pasta}")
    execute_process(COMMAND ar t "${_pacote}" OUTPUT_VARIABLE _membros COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" _membros "${_membros}")
    string(REPLACE "\n" ";" _membros "${_membros}")
    execute_process(COMMAND ar x "${_pacote}" WORKING_DIRECTORY "${_pasta}" COMMAND_ERROR_IS_FATAL ANY)
    set(_dados)
    foreach(_membro IN LISTS _membros)
        if(_membro MATCHES "^data\\.tar\\.(gz|xz)$")
            set(_dados "${_membro}")
            set(_compressor gzip)
            set(_opcoes -9n)
            if(CMAKE_MATCH_1 STREQUAL "xz")
                set(_compressor xz)
                set(_opcoes -6)
            endif()
        endif()
    endforeach()
    if(NOT _dados)
        message(FATAL_ERROR "${_pacote}: no data.tar.gz or data.tar.xz in it (${_membros})")
    endif()
    execute_process(COMMAND "${_compressor}" -d "${_dados}" WORKING_DIRECTORY "${_pasta}"
        COMMAND_ERROR_IS_FATAL ANY)
    # The archive made again from what it holds, in its order, without the
    # folder's own entry (what is under it stays), as cpack made it: every
    # entry root's, each with its mode and time.
    execute_process(COMMAND tar -tf data.tar WORKING_DIRECTORY "${_pasta}" OUTPUT_VARIABLE _entradas
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "(^|\n)\\./opt/\n" "\\1" _entradas "${_entradas}")
    file(WRITE "${_pasta}/entradas" "${_entradas}")
    file(MAKE_DIRECTORY "${_pasta}/arvore")
    execute_process(COMMAND tar -xpf ../data.tar WORKING_DIRECTORY "${_pasta}/arvore" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${_pasta}/data.tar")
    execute_process(COMMAND tar -C arvore --format=gnu --owner=root:0 --group=root:0 --no-recursion
                            --verbatim-files-from -T entradas -cf data.tar
        WORKING_DIRECTORY "${_pasta}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${_compressor}" ${_opcoes} data.tar WORKING_DIRECTORY "${_pasta}"
        COMMAND_ERROR_IS_FATAL ANY)
    # The members in their order (debian-binary first), reproducibly.
    file(REMOVE "${_pacote}")
    execute_process(COMMAND ar rcD "${_pacote}" ${_membros} WORKING_DIRECTORY "${_pasta}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${_pasta}")
endforeach()
