# The desktop program as installed on a machine, and its Debian package.
#   cmake --install <build>            puts the program, the files it ships,
#                                      its menu entry and icon, and the update
#                                      service in place (DESTDIR stages them);
#   cpack --config <build>/CPackConfig.cmake
#                                      makes solvan-za_<version>_<arch>.deb;
#   cpack ... -D CPACK_PACKAGE_VERSION=a.b.c.d
#                                      the same with another version, stamped
#                                      into both executables' version blocks.
# The update installer is made from the package by
# <build>/pacote/empacota_instalador.sh (see docs/update-chain.md).

set(SOLVAN_PASTA_DE_PACOTE "${CMAKE_CURRENT_LIST_DIR}")
set(SOLVAN_MANTENEDOR_DO_PACOTE "${SOLVAN_COMPANY_NAME} <suporte@norv.com.br>" CACHE STRING
    "Maintainer field of the Debian package")
set(SOLVAN_PASTA_DE_CONFIGURACOES "/var/lib/Norv_ZA" CACHE INTERNAL "The shared configuration folder")
set(SOLVAN_PASTA_DOS_VEREDICTOS "/var/lib/Norv_ZA_Veredictos" CACHE INTERNAL
    "The update service's verdicts: written by the service (root) alone, read by every user")
set(SOLVAN_GRUPO_DE_CONFIGURACOES "users" CACHE STRING
    "Group whose members share the configuration folder")

install(TARGETS Solvan_ZA RUNTIME DESTINATION "${SOLVAN_PASTA_DO_PROGRAMA}" COMPONENT programa)

# Files the program reads from its own folder: those of programa/ (the
# default header template, the history of the versions, the tutorial's
# pictures), the help in ajuda/ (its pages made from paginas/ in the frame
# of moldura.html, with the style and the pictures), and the documents made
# from the HTML sources of documentos/ (the quick-start guide, the phrase
# editor's help). All are also put beside the built program, which finds
# them there when it runs from the build tree.
set(SOLVAN_PASTA_DO_PROGRAMA_CONSTRUIDO "${CMAKE_CURRENT_BINARY_DIR}" CACHE INTERNAL "The built program's folder")
set(_arquivos_do_programa)
# Copies every file under `origem` to the same place under `destino` of the
# built program's folder.
function(_solvan_copia_para_o_programa origem destino)
    file(GLOB_RECURSE _arquivos CONFIGURE_DEPENDS RELATIVE "${origem}" "${origem}/*")
    foreach(_arquivo IN LISTS _arquivos)
        set(_copia "${SOLVAN_PASTA_DO_PROGRAMA_CONSTRUIDO}/${destino}${_arquivo}")
        add_custom_command(OUTPUT "${_copia}"
            COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${origem}/${_arquivo}" "${_copia}"
            DEPENDS "${origem}/${_arquivo}" VERBATIM)
        list(APPEND _arquivos_do_programa "${_copia}")
    endforeach()
    set(_arquivos_do_programa "${_arquivos_do_programa}" PARENT_SCOPE)
endfunction()
_solvan_copia_para_o_programa("${SOLVAN_PASTA_DE_PACOTE}/programa" "")
_solvan_copia_para_o_programa("${SOLVAN_PASTA_DE_PACOTE}/ajuda/imagens" "ajuda/imagens/")
_solvan_copia_para_o_programa("${SOLVAN_PASTA_DE_PACOTE}/ajuda/estilo" "ajuda/")

set(_ajuda "${SOLVAN_PASTA_DE_PACOTE}/ajuda")
file(STRINGS "${_ajuda}/paginas.txt" _linhas ENCODING UTF-8)
set(_paginas)
foreach(_linha IN LISTS _linhas)
    string(REGEX REPLACE "\\|.*" "" _pagina "${_linha}")
    list(APPEND _paginas "${SOLVAN_PASTA_DO_PROGRAMA_CONSTRUIDO}/ajuda/${_pagina}")
endforeach()
file(GLOB _fontes_da_ajuda CONFIGURE_DEPENDS "${_ajuda}/paginas/*.html")
add_custom_command(OUTPUT ${_paginas}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${SOLVAN_PASTA_DO_PROGRAMA_CONSTRUIDO}/ajuda"
    COMMAND "${CMAKE_COMMAND}" -D "ORIGEM=${_ajuda}" -D "DESTINO=${SOLVAN_PASTA_DO_PROGRAMA_CONSTRUIDO}/ajuda"
            -P "${_ajuda}/monta_ajuda.cmake"
    DEPENDS "${_ajuda}/monta_ajuda.cmake" "${_ajuda}/moldura.html" "${_ajuda}/paginas.txt" ${_fontes_da_ajuda}
    COMMENT "Páginas da ajuda" VERBATIM)

file(GLOB_RECURSE _fontes_dos_documentos CONFIGURE_DEPENDS "${SOLVAN_PASTA_DE_PACOTE}/documentos/*"
    "${SOLVAN_PASTA_DE_PACOTE}/ajuda/imagens/*")
set(_documentos)
foreach(_par "guia_de_inicio_rapido.html|Guia_de_inicio_rapido_do_Solvan.pdf|Guia de início rápido do Solvan"
             "ajuda_do_editor_de_frases.html|Ajuda_Editor_do_Banco_de_Frases.rtf|")
    string(REPLACE "|" ";" _par "${_par}")
    list(GET _par 0 _fonte)
    list(GET _par 1 _documento)
    list(GET _par 2 _titulo)
    add_custom_command(OUTPUT "${SOLVAN_PASTA_DO_PROGRAMA_CONSTRUIDO}/${_documento}"
        COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:solvan_converte_documento>
                "${SOLVAN_PASTA_DE_PACOTE}/documentos/${_fonte}" "${SOLVAN_PASTA_DO_PROGRAMA_CONSTRUIDO}/${_documento}"
                "${_titulo}"
        DEPENDS solvan_converte_documento ${_fontes_dos_documentos}
        COMMENT "${_documento}" VERBATIM)
    list(APPEND _documentos "${SOLVAN_PASTA_DO_PROGRAMA_CONSTRUIDO}/${_documento}")
endforeach()
add_custom_target(solvan_arquivos_do_programa ALL DEPENDS ${_arquivos_do_programa} ${_paginas} ${_documentos})
add_dependencies(Solvan_ZA solvan_arquivos_do_programa)

set(_permissoes_de_arquivo OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(_permissoes_de_pasta OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(DIRECTORY "${SOLVAN_PASTA_DE_PACOTE}/programa/" DESTINATION "${SOLVAN_PASTA_DO_PROGRAMA}"
    FILE_PERMISSIONS ${_permissoes_de_arquivo} DIRECTORY_PERMISSIONS ${_permissoes_de_pasta} COMPONENT programa)
install(DIRECTORY "${SOLVAN_PASTA_DE_PACOTE}/ajuda/imagens" "${SOLVAN_PASTA_DE_PACOTE}/ajuda/estilo/"
    DESTINATION "${SOLVAN_PASTA_DO_PROGRAMA}/ajuda"
    FILE_PERMISSIONS ${_permissoes_de_arquivo} DIRECTORY_PERMISSIONS ${_permissoes_de_pasta} COMPONENT programa)
install(FILES ${_paginas} DESTINATION "${SOLVAN_PASTA_DO_PROGRAMA}/ajuda" PERMISSIONS ${_permissoes_de_arquivo}
    COMPONENT programa)
install(FILES ${_documentos} DESTINATION "${SOLVAN_PASTA_DO_PROGRAMA}" PERMISSIONS ${_permissoes_de_arquivo}
    COMPONENT programa)
configure_file("${SOLVAN_PASTA_DE_PACOTE}/solvan-za.desktop.in" "${SOLVAN_PACOTE_DIR}/solvan-za.desktop" @ONLY)
install(FILES "${SOLVAN_PACOTE_DIR}/solvan-za.desktop" DESTINATION /usr/share/applications COMPONENT programa)
install(FILES "${SOLVAN_PASTA_DE_PACOTE}/solvan-za.svg" DESTINATION /usr/share/icons/hicolor/scalable/apps
    COMPONENT programa)
install(FILES "${SOLVAN_PASTA_DE_PACOTE}/lintian-overrides" DESTINATION /usr/share/lintian/overrides
    RENAME solvan-za COMPONENT programa)

# The package's documents: its copyright and a changelog of its version.
string(TIMESTAMP SOLVAN_ANO_DO_PACOTE "%Y" UTC)
configure_file("${SOLVAN_PASTA_DE_PACOTE}/copyright.in" "${SOLVAN_PACOTE_DIR}/copyright" @ONLY)
install(FILES "${SOLVAN_PACOTE_DIR}/copyright" DESTINATION /usr/share/doc/solvan-za COMPONENT programa)
install(CODE "
set(versao \"${PROJECT_VERSION}\")
if(DEFINED SOLVAN_VERSAO_DO_PACOTE)
    set(versao \"\${SOLVAN_VERSAO_DO_PACOTE}\")
endif()
string(TIMESTAMP quando \"%a, %d %b %Y %H:%M:%S +0000\" UTC)
set(pasta \"\$ENV{DESTDIR}/usr/share/doc/solvan-za\")
file(MAKE_DIRECTORY \"\${pasta}\")
file(WRITE \"${CMAKE_BINARY_DIR}/pacote/changelog\"
    \"solvan-za (\${versao}) stable; urgency=medium\\n\\n  * Version \${versao}.\\n\\n -- ${SOLVAN_MANTENEDOR_DO_PACOTE}  \${quando}\\n\")
execute_process(COMMAND gzip -9nc \"${CMAKE_BINARY_DIR}/pacote/changelog\"
    OUTPUT_FILE \"\${pasta}/changelog.gz\" COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD \"\${pasta}/changelog.gz\" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
" COMPONENT programa)

# A package of another version: the installed executables carry that
# version, so the update service compares what the package says.
install(CODE "
if(DEFINED SOLVAN_VERSAO_DO_PACOTE AND NOT SOLVAN_VERSAO_DO_PACOTE STREQUAL \"${PROJECT_VERSION}\")
    foreach(par \"Solvan_ZA|Solvan ZA\" \"Solvan_ZA_Update_Service|Solvan ZA Update Service\")
        string(REPLACE \"|\" \";\" par \"\${par}\")
        list(GET par 0 nome)
        list(GET par 1 descricao)
        set(bloco \"${CMAKE_BINARY_DIR}/pacote/bloco_\${nome}.bin\")
        execute_process(COMMAND \"$<TARGET_FILE:solvan_gera_bloco_de_versao>\" \"\${bloco}\"
            \"\${SOLVAN_VERSAO_DO_PACOTE}\" \"${SOLVAN_COMPANY_NAME}\" \"Solvan ZA\" \"\${descricao}\" \"\${nome}\"
            COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --update-section \".versioninfo=\${bloco}\"
            \"\$ENV{DESTDIR}${SOLVAN_PASTA_DO_PROGRAMA}/\${nome}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
" COMPONENT programa)

# Maintainer scripts.
foreach(script postinst prerm postrm)
    configure_file("${SOLVAN_PASTA_DE_PACOTE}/debian/${script}.in" "${SOLVAN_PACOTE_DIR}/debian/${script}" @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
file(WRITE "${SOLVAN_PACOTE_DIR}/debian/conffiles" "${SOLVAN_ARQUIVO_DE_CONFIANCA}\n")

# The script that wraps a package into the signed update installer.
configure_file("${SOLVAN_PASTA_DE_PACOTE}/empacota_instalador.sh.in" "${SOLVAN_PACOTE_DIR}/empacota_instalador.sh"
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solvan-za)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${SOLVAN_COMPANY_NAME}")
set(CPACK_PACKAGE_CONTACT "${SOLVAN_MANTENEDOR_DO_PACOTE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "breast ultrasound and mammography reports (pt-BR)")
set(CPACK_PACKAGE_DESCRIPTION
    "Solvan ZA helps a radiologist write breast ultrasound and mammography\n"
    "reports in Brazilian Portuguese from a structured findings form and an\n"
    "editable phrase bank. It includes its update service, which installs\n"
    "new versions that the program downloads.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# adduser: the installation tells the administrator to add the users to the
# configuration folder's group with it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "hunspell-pt-br, fonts-crosextra-carlito, fonts-crosextra-caladea, fonts-liberation2, fonts-dejavu-core, qt6-qpa-plugins, qt6-image-formats-plugins, qt6-translations-l10n, osslsigncode, adduser")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${SOLVAN_PACOTE_DIR}/debian/postinst;${SOLVAN_PACOTE_DIR}/debian/prerm;${SOLVAN_PACOTE_DIR}/debian/postrm;${SOLVAN_PACOTE_DIR}/debian/conffiles")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PROJECT_CONFIG_FILE "${SOLVAN_PASTA_DE_PACOTE}/versao_do_pacote.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${SOLVAN_PASTA_DE_PACOTE}/sem_pastas_do_sistema.cmake")
# What cpack builds before it packages (versao_do_pacote.cmake): the
# programs, the files the program ships (Solvan_ZA depends on them) and the
# tool that stamps another version.
set(CPACK_SOLVAN_CMAKE "${CMAKE_COMMAND}")
set(CPACK_SOLVAN_PASTA_DE_COMPILACAO "${CMAKE_BINARY_DIR}")
set(CPACK_SOLVAN_ALVOS_DO_PACOTE Solvan_ZA Solvan_ZA_Update_Service solvan_gera_bloco_de_versao)
# Every destination is absolute: no prefix folder (/usr/local) in the package.
set(CPACK_INSTALL_PREFIX "/")
include(CPack)
