# Helpers shared by every folder: one static library per folder tier, sources
# collected from the folder itself (not its sub-folders), one PCH per library.

set(SOLVAN_PCH_CORE <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QList>
    <QtCore/QHash> <QtCore/QMap> <QtCore/QFile> <QtCore/QDir> <QtCore/QDateTime> <QtCore/QObject>
    <functional> <memory> <optional> <vector>)
set(SOLVAN_PCH_WIDGETS ${SOLVAN_PCH_CORE} <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel>
    <QtWidgets/QPushButton> <QtWidgets/QCheckBox> <QtWidgets/QComboBox> <QtWidgets/QLayout>)

# solvan_library(<name> DIR <folder under src/> [WIDGETS] [LINKS <targets...>])
# A folder without sources yet gives an interface library, so dependants link
# the same way before and after the folder is filled.
function(solvan_library name)
    cmake_parse_arguments(ARG "WIDGETS" "DIR" "LINKS" ${ARGN})
    set(dir "${PROJECT_SOURCE_DIR}/src/${ARG_DIR}")
    file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.ui" "${dir}/*.qrc")
    set(cpp ${sources})
    list(FILTER cpp INCLUDE REGEX "\\.cpp$")
    if(cpp)
        add_library(${name} STATIC ${sources})
        # Automoc's rule only knows the headers it saw on its last run: when
        # the globbed source list changes, its stamp is dropped so that a new
        # Q_OBJECT header gets its moc file in the same build.
        set(lista "${CMAKE_CURRENT_BINARY_DIR}/${name}_fontes.txt")
        string(JOIN "\n" conteudo ${sources})
        set(anterior "")
        if(EXISTS "${lista}")
            file(READ "${lista}" anterior)
        endif()
        if(NOT anterior STREQUAL conteudo)
            file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
            file(WRITE "${lista}" "${conteudo}")
        endif()
        target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
        if(ARG_WIDGETS)
            target_precompile_headers(${name} PRIVATE ${SOLVAN_PCH_WIDGETS})
        else()
            target_precompile_headers(${name} PRIVATE ${SOLVAN_PCH_CORE})
        endif()
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    endif()
endfunction()

# solvan_bloco_de_versao(<target> <FileDescription>)
# Puts the version block (VS_VERSIONINFO layout) of the project version into
# the target's ELF section ".versioninfo", where the file-version reader finds
# it, as it finds the version resource of a Windows executable.
set(SOLVAN_COMPANY_NAME "Norv" CACHE STRING "CompanyName in the executables' version block")
function(solvan_bloco_de_versao alvo descricao)
    set(fonte "${CMAKE_CURRENT_BINARY_DIR}/bloco_de_versao_${alvo}.cpp")
    add_custom_command(OUTPUT "${fonte}"
        COMMAND solvan_gera_bloco_de_versao "${fonte}" "${PROJECT_VERSION}" "${SOLVAN_COMPANY_NAME}"
                "Solvan ZA" "${descricao}" "${alvo}"
        DEPENDS solvan_gera_bloco_de_versao
        COMMENT "Version block of ${alvo}"
        VERBATIM)
    target_sources(${alvo} PRIVATE "${fonte}")
endfunction()
