# Packaging of the update service: its program, its systemd unit and the
# template of its trust file, put in place by CMake's install step
# (`cmake --install <build> --component servico`; DESTDIR stages them).

set(SOLVAN_PASTA_DO_PROGRAMA "/opt/Solvan ZA" CACHE PATH "Folder of the installed programs")
set(SOLVAN_PASTA_DE_UNIDADES "/lib/systemd/system" CACHE PATH "Folder of the packaged systemd units")
set(SOLVAN_ARQUIVO_DE_CONFIANCA "/etc/Solvan_ZA_Update_Service.conf" CACHE INTERNAL
    "The trust file the update service reads")
string(TOUPPER "${SOLVAN_COMPANY_NAME}" _empresa)
set(SOLVAN_NOMES_DE_EMPRESA_ACEITOS "${_empresa}|${_empresa} LTDA." CACHE STRING
    "Company names the update service accepts, in the trust file's template")
set(SOLVAN_AUTORIDADE_DO_SERVICO "/etc/Solvan_ZA_Update_Service.ca.pem" CACHE FILEPATH
    "Certificate authority file named by the trust file's template")

# ExecStart's one argument, quoted and escaped as systemd reads it.
set(_executavel "${SOLVAN_PASTA_DO_PROGRAMA}/Solvan_ZA_Update_Service")
string(REPLACE "\\" "\\\\" _executavel "${_executavel}")
string(REPLACE "\"" "\\\"" _executavel "${_executavel}")
string(REPLACE "%" "%%" _executavel "${_executavel}")
string(REPLACE "$" "$$" _executavel "${_executavel}")
set(SOLVAN_EXEC_START "\"${_executavel}\"")

set(SOLVAN_PACOTE_DIR "${CMAKE_BINARY_DIR}/pacote" CACHE INTERNAL "Packaged files of the update service")
configure_file("${CMAKE_CURRENT_LIST_DIR}/Solvan_ZA_Update_Svc.service.in"
    "${SOLVAN_PACOTE_DIR}/Solvan_ZA_Update_Svc.service" @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/Solvan_ZA_Update_Service.conf.in"
    "${SOLVAN_PACOTE_DIR}/Solvan_ZA_Update_Service.conf" @ONLY)

install(TARGETS Solvan_ZA_Update_Service RUNTIME DESTINATION "${SOLVAN_PASTA_DO_PROGRAMA}" COMPONENT servico)
install(FILES "${SOLVAN_PACOTE_DIR}/Solvan_ZA_Update_Svc.service" DESTINATION "${SOLVAN_PASTA_DE_UNIDADES}"
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ COMPONENT servico)

# The trust file holds the site's own settings: the template goes in only
# where there is none yet, readable by all and writable by its owner only.
get_filename_component(_pasta_da_confianca "${SOLVAN_ARQUIVO_DE_CONFIANCA}" DIRECTORY)
install(CODE "
set(_confianca \"\$ENV{DESTDIR}${SOLVAN_ARQUIVO_DE_CONFIANCA}\")
if(EXISTS \"\${_confianca}\")
    message(STATUS \"Kept: \${_confianca}\")
else()
    file(INSTALL \"${SOLVAN_PACOTE_DIR}/Solvan_ZA_Update_Service.conf\"
        DESTINATION \"${_pasta_da_confianca}\"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
" COMPONENT servico)
