# Read by cpack when it makes a package: the version asked for (cpack -D
# CPACK_PACKAGE_VERSION=...) reaches the install step, which stamps it into
# the executables.
set(CPACK_CUSTOM_INSTALL_VARIABLES "SOLVAN_VERSAO_DO_PACOTE=${CPACK_PACKAGE_VERSION}")

# cpack does not build the whole tree before it packages (the install step
# does not depend on "all", which holds the tests): it brings up to date
# only what the package holds, the two programs and the files they ship.
execute_process(COMMAND "${CPACK_SOLVAN_CMAKE}" --build "${CPACK_SOLVAN_PASTA_DE_COMPILACAO}"
    --target ${CPACK_SOLVAN_ALVOS_DO_PACOTE} COMMAND_ERROR_IS_FATAL ANY)
