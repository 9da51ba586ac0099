# Read by cpack when it makes a package: the version asked for (cpack -D
# CPACK_PACKAGE_VERSION=...) reaches the install step, which stamps it into
# the executables.
set(CPACK_CUSTOM_INSTALL_VARIABLES "SOLVAN_VERSAO_DO_PACOTE=${CPACK_PACKAGE_VERSION}")
