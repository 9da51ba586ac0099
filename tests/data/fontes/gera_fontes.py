#!/usr/bin/python3
# Makes the test fonts beside this script from Liberation Sans (SIL Open Font
# License 1.1, which allows modified versions under another name): the same
# glyphs (Latin only), other line metrics, to test single spacing where a
# font's tables disagree.
#
#   "Teste Tipografica": sets USE_TYPO_METRICS (bit 7 of fsSelection), and its
#       typographic line (1.25 em) is neither its hhea line (1.1499 em) nor
#       its Windows one (1.1172 em).
#   "Teste Hhea Baixa": its hhea line (1.0254 em) is shorter than its Windows
#       one (1.3672 em); no USE_TYPO_METRICS.
#
# Needs Debian's python3-fonttools and fonts-liberation2; the tests need
# neither (the fonts are kept in the repository). The output is the same at
# every run.
#
#   /usr/bin/python3 gera_fontes.py
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ORIGEM = '/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf'
PASTA = os.path.dirname(os.path.abspath(__file__))
# Basic Latin, Latin-1, and the punctuation reports use.
CARACTERES = (list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) +
              [0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC])
USE_TYPO_METRICS = 1 << 7


def renomeia(fonte, familia):
    nomes = fonte['name']
    postscript = familia.replace(' ', '') + '-Regular'
    for registro in list(nomes.names):
        # No name of the original (its Reserved Font Name) is kept.
        if registro.nameID in (1, 3, 4, 6, 16, 17, 18, 21, 22):
            nomes.removeNames(nameID=registro.nameID)
    nomes.setName(familia, 1, 3, 1, 0x409)
    nomes.setName('Regular', 2, 3, 1, 0x409)
    nomes.setName(familia + ' Regular', 3, 3, 1, 0x409)
    nomes.setName(familia, 4, 3, 1, 0x409)
    nomes.setName(postscript, 6, 3, 1, 0x409)
    nomes.setName('Test font made from Liberation Sans by changing its line metrics (gera_fontes.py).',
                  10, 3, 1, 0x409)
    nomes.removeNames(platformID=1)  # Macintosh names: the Windows ones serve
    fonte['post'].formatType = 3.0  # no glyph names to carry


def gera(familia, arquivo, muda):
    fonte = TTFont(ORIGEM, recalcTimestamp=False)
    opcoes = subset.Options()
    opcoes.name_IDs = ['*']
    opcoes.name_languages = ['*']
    opcoes.notdef_outline = True
    subconjunto = subset.Subsetter(opcoes)
    subconjunto.populate(unicodes=CARACTERES)
    subconjunto.subset(fonte)
    muda(fonte['OS/2'], fonte['hhea'])
    renomeia(fonte, familia)
    fonte.save(os.path.join(PASTA, arquivo))


def tipografica(os2, hhea):
    os2.version = 4
    os2.fsSelection |= USE_TYPO_METRICS
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = 1792, -512, 256


def hhea_baixa(os2, hhea):
    hhea.ascent, hhea.descent, hhea.lineGap = 1700, -400, 0
    os2.usWinAscent, os2.usWinDescent = 2150, 650
    os2.fsSelection &= ~USE_TYPO_METRICS


def main():
    gera('Teste Tipografica', 'TesteTipografica.ttf', tipografica)
    gera('Teste Hhea Baixa', 'TesteHheaBaixa.ttf', hhea_baixa)
    return 0


if __name__ == '__main__':
    sys.exit(main())
