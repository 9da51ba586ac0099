#!/usr/bin/env bash
# Makes the executable fixtures of the file-version reader (committed beside
# this script; run it again only to change them). Needs binutils and
# binutils-mingw-w64-i686, and cpp as the resource preprocessor (scripts/comum.sh
# lists them).
#
#   pe_com_versao.exe     PE32 with a version resource: file version 1.4.12.308,
#                         product version 2.0.0.7, flags, two string tables and
#                         two translations, plus an RCDATA payload
#   pe_sem_traducao.exe   version resource without the translation table
#   pe_sem_versao.exe     resources, but no version resource
#   pe_sem_recursos.exe   no resources at all
#   elf64_com_versao      ELF64 with the version block of pe_com_versao.exe in
#   elf32_com_versao      its ".versioninfo" section (and the same in ELF32)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
MINGW=i686-w64-mingw32

cat > "$TMP/inicio.s" <<'ASM'
    .text
    .globl _start, start
_start:
start:
    ret
ASM
"$MINGW-as" "$TMP/inicio.s" -o "$TMP/inicio_pe.o"

cat > "$TMP/versao_completa.rc" <<'RC'
1 VERSIONINFO
FILEVERSION 1,4,12,308
PRODUCTVERSION 2,0,0,7
FILEFLAGSMASK 0x3F
FILEFLAGS 0x2A
FILEOS 0x40004
FILETYPE 0x1
FILESUBTYPE 0x0
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "041604E4"
    BEGIN
      VALUE "CompanyName", "Norv Teste Ltda."
      VALUE "FileDescription", "Instalador de teste"
      VALUE "FileVersion", "1.4.12.308"
      VALUE "Comments", "Versão de ação"
      VALUE "ProductName", "Solvan ZA"
      VALUE "Vazio", ""
    END
    BLOCK "040904B0"
    BEGIN
      VALUE "CompanyName", "Norv Test Inc."
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x416, 1252, 0x409, 1200
  END
END
RC

cat > "$TMP/versao_sem_traducao.rc" <<'RC'
1 VERSIONINFO
FILEVERSION 3,2,1,0
PRODUCTVERSION 3,2,1,0
FILEFLAGSMASK 0x3F
FILEFLAGS 0x0
FILEOS 0x40004
FILETYPE 0x1
FILESUBTYPE 0x0
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "041604E4"
    BEGIN
      VALUE "CompanyName", "Norv Teste Ltda."
    END
  END
END
RC

cat > "$TMP/carga.rc" <<'RC'
2 RCDATA
BEGIN
  "conteudo qualquer do instalador\0"
END
RC

pe() { # pe <output> <rc files...>
    local saida="$1"
    shift
    local objetos=("$TMP/inicio_pe.o")
    local rc
    for rc in "$@"; do
        cat "$TMP/$rc" >> "$TMP/$saida.rc"
    done
    if [ "$#" -gt 0 ]; then
        "$MINGW-windres" --preprocessor=cpp -c 65001 -i "$TMP/$saida.rc" -O coff -o "$TMP/$saida.res.o"
        objetos+=("$TMP/$saida.res.o")
    fi
    "$MINGW-ld" -m i386pe --no-insert-timestamp --entry=_start --subsystem=windows -o "$saida" "${objetos[@]}"
}

pe pe_com_versao.exe versao_completa.rc carga.rc
pe pe_sem_traducao.exe versao_sem_traducao.rc
pe pe_sem_versao.exe carga.rc
pe pe_sem_recursos.exe

# The version block as the resource compiler lays it out: the data of the one
# resource of a .res file (a 32-byte empty entry, then a 32-byte header for
# a numeric type and name).
"$MINGW-windres" --preprocessor=cpp -c 65001 -i "$TMP/versao_completa.rc" -O res -o "$TMP/versao.res"
tamanho=$(od -An -t u4 -j 32 -N 4 "$TMP/versao.res" | tr -d ' ')
dd if="$TMP/versao.res" of="$TMP/bloco.bin" bs=1 skip=64 count="$tamanho" status=none

cat > "$TMP/elf.s" <<ASM
    .section .versioninfo,"a"
    .balign 4
    .incbin "$TMP/bloco.bin"
    .text
    .globl _start
_start:
    ret
ASM
as --64 "$TMP/elf.s" -o "$TMP/elf64.o"
ld -m elf_x86_64 -e _start -o elf64_com_versao "$TMP/elf64.o"
as --32 "$TMP/elf.s" -o "$TMP/elf32.o"
ld -m elf_i386 -e _start -o elf32_com_versao "$TMP/elf32.o"
strip --strip-all elf64_com_versao elf32_com_versao
