#!/usr/bin/env python3
# Measures, once, the lines of text per page of LibreOffice's PDF of the
# paging fixtures, and prints them in the form of linhas-libreoffice.txt.
# Needs LibreOffice (soffice), poppler-utils (pdftotext) and the fonts the
# program depends on (Carlito, Caladea, Liberation, DejaVu); the test fonts
# in tests/data/fontes are given to LibreOffice through a fontconfig file of
# its own. The tests need neither LibreOffice nor this script.
#
#   python3 linhas_do_libreoffice.py > linhas-libreoffice.txt
#
# A line is the words whose baselines are within 2 points of each other, a
# word's baseline taken a quarter of its box's height above the box's
# bottom (near enough for any font, so that a larger word stands on the line
# of the smaller ones; the test counts our PDF's lines the same way). "margens-3cm.rtf" is also
# measured with its four margins set to each of the other widths, and in
# every font the settings wizard offers that Debian ships, at every size
# from 10 to 14 points it offers, under every line-spacing rule, at two
# margins; "Cambria" (Caladea, which asks for its typographic line) and the
# test fonts whose tables disagree on the line in fewer cases. The headings
# kept with their text ("titulos-mantidos*.rtf") as they are. Then the
# fixtures of lines of mixed sizes and of room before and after paragraphs,
# and the line spacing rules that make a line's box taller than its pitch,
# in a few fonts (CASOS_A_MAIS). The conversions run in up to three
# LibreOffice processes at once, each with a profile of its own.
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PASTA = os.path.dirname(os.path.abspath(__file__))
FONTES_DE_TESTE = os.path.join(PASTA, '..', '..', 'fontes')
MARGENS = [1134, 1417, 1440, 1701, 2268]
# Fonts as a report names them: the metric twins stand in for the first three.
FONTES = ['Calibri', 'Times New Roman', 'Arial', 'DejaVu Serif', 'DejaVu Sans']
TAMANHOS = [20, 22, 24, 28]  # half points, as \fs
# The body's line spacing, as RTF writes it ("-": single).
ESPACAMENTOS = ['-', r'\sl276\slmult1', r'\sl360\slmult1', r'\sl480\slmult1', r'\sl276', r'\sl-320']
MARGENS_DAS_FONTES = [1134, 1701]
# Fonts whose tables disagree on the line (USE_TYPO_METRICS, hhea shorter
# than the Windows line), at 10 and 12 points under four rules.
FONTES_DAS_METRICAS = ['Cambria', 'Teste Tipografica', 'Teste Hhea Baixa']
TAMANHOS_DAS_METRICAS = [20, 24]
ESPACAMENTOS_DAS_METRICAS = ['-', r'\sl276\slmult1', r'\sl276', r'\sl-320']
# Headings kept with the next paragraph, without and with widow and orphan
# control, and with it before and in paragraphs of lines of mixed sizes.
TITULOS = ['titulos-mantidos.rtf', 'titulos-mantidos-viuvas.rtf', 'titulos-e-tamanhos-mistos.rtf']
# Fixture, margin (0: as the file has it), font, size, body line spacing.
CASOS_A_MAIS = [
    # Exactly less than the font's height, and multiples below one.
    ('margens-3cm.rtf', 1701, 'Calibri', 24, r'\sl-200'),
    ('margens-3cm.rtf', 1701, 'Calibri', 28, r'\sl-240'),
    ('margens-3cm.rtf', 1701, 'Calibri', 24, r'\sl120\slmult1'),
    ('margens-3cm.rtf', 1701, 'Calibri', 24, r'\sl180\slmult1'),
    ('margens-3cm.rtf', 1701, 'Times New Roman', 24, r'\sl-200'),
    ('margens-3cm.rtf', 1134, 'Arial', 28, r'\sl180\slmult1'),
    # A few larger words (18 pt, and 15 pt Times New Roman) in 12 pt text.
    ('tamanhos-mistos.rtf', 0, None, 0, None),
    ('tamanhos-mistos.rtf', 1701, 'Times New Roman', 24, '-'),
    ('tamanhos-mistos.rtf', 1701, 'Calibri', 24, '-'),
    ('tamanhos-mistos.rtf', 1134, 'Calibri', 22, r'\sl360\slmult1'),
    ('tamanhos-mistos.rtf', 1701, 'Arial', 22, r'\sl276'),
    ('tamanhos-mistos.rtf', 1134, 'DejaVu Sans', 20, r'\sl276\slmult1'),
    # Room after a paragraph and before the next one, both kept.
    ('espaco-entre-paragrafos.rtf', 0, None, 0, None),
    ('espaco-entre-paragrafos.rtf', 1134, 'Times New Roman', 24, '-'),
    ('espaco-entre-paragrafos.rtf', 2268, 'Calibri', 22, r'\sl360\slmult1'),
]
PROCESSOS = 3
POR_CONVERSAO = 20


class Caso:
    def __init__(self, arquivo, margem, fonte=None, tamanho=0, espacamento=None):
        self.arquivo, self.margem = arquivo, margem
        self.fonte, self.tamanho, self.espacamento = fonte, tamanho, espacamento

    def chave(self):
        chave = '%s %d' % (self.arquivo, self.margem)
        if self.fonte:
            chave += ' %s %d %s' % (self.fonte.replace(' ', '_'), self.tamanho, self.espacamento)
        return chave

    def rtf(self):
        with open(os.path.join(PASTA, self.arquivo), 'rb') as f:
            rtf = f.read()
        if self.margem:
            rtf = re.sub(rb'\\marg([lrtb])\d+', lambda m: b'\\marg' + m.group(1) + str(self.margem).encode(), rtf)
        if self.fonte:
            # The same changes as the test makes (tst_paginacao).
            rtf = rtf.replace(b' Calibri;', b' ' + self.fonte.encode() + b';')
            rtf = re.sub(rb'\\fs24(?![0-9])', rb'\\fs' + str(self.tamanho).encode(), rtf)
            regra = b'' if self.espacamento == '-' else self.espacamento.encode()
            rtf = re.sub(rb'\\sl276(?![0-9])', lambda m: regra, rtf)
        return rtf


def casos():
    lista = [Caso('margens-3cm.rtf', m) for m in MARGENS] + [Caso('laudo-mamografia-e-mamas.rtf', 0)]
    lista += [Caso(arquivo, 0) for arquivo in TITULOS]
    for fonte in FONTES:
        for tamanho in TAMANHOS:
            for espacamento in ESPACAMENTOS:
                for margem in MARGENS_DAS_FONTES:
                    lista.append(Caso('margens-3cm.rtf', margem, fonte, tamanho, espacamento))
    for fonte in FONTES_DAS_METRICAS:
        for tamanho in TAMANHOS_DAS_METRICAS:
            for espacamento in ESPACAMENTOS_DAS_METRICAS:
                for margem in MARGENS_DAS_FONTES:
                    lista.append(Caso('margens-3cm.rtf', margem, fonte, tamanho, espacamento))
    return lista + [Caso(*caso) for caso in CASOS_A_MAIS]


def baseline(palavra):
    topo, fundo = float(palavra.get('yMin')), float(palavra.get('yMax'))
    return fundo - (fundo - topo) / 4


def linhas_por_pagina(pdf):
    html = subprocess.run(['pdftotext', '-bbox', pdf, '-'], capture_output=True, text=True,
                          check=True).stdout
    html = re.sub(r'<!DOCTYPE[^>]*>', '', html).replace('xmlns="http://www.w3.org/1999/xhtml"', '')
    contagens = []
    for pagina in ET.fromstring(html).iter('page'):
        n, ultima = 0, None
        for base in sorted(baseline(w) for w in pagina.iter('word')):
            if ultima is None or base - ultima > 2:
                n, ultima = n + 1, base
        contagens.append(n)
    return contagens


def fontconfig(pasta):
    # The machine's fonts and the test fonts.
    arquivo = os.path.join(pasta, 'fonts.conf')
    with open(arquivo, 'w') as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                '<fontconfig><include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
                '<dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n'
                % (os.path.abspath(FONTES_DE_TESTE), os.path.join(pasta, 'cache-das-fontes')))
    return dict(os.environ, FONTCONFIG_FILE=arquivo)


def converte(pasta, perfil, rtfs, ambiente):
    subprocess.run(['soffice', '-env:UserInstallation=file://' + perfil, '--headless', '--convert-to', 'pdf',
                    '--outdir', pasta] + rtfs, capture_output=True, check=True, env=ambiente)


def main():
    versao = subprocess.run(['soffice', '--version'], capture_output=True, text=True).stdout.strip()
    lista = casos()
    with tempfile.TemporaryDirectory() as pasta:
        ambiente = fontconfig(pasta)
        rtfs = []
        for i, caso in enumerate(lista):
            rtfs.append(os.path.join(pasta, 'caso%03d.rtf' % i))
            with open(rtfs[-1], 'wb') as f:
                f.write(caso.rtf())
        lotes = [rtfs[i:i + POR_CONVERSAO] for i in range(0, len(rtfs), POR_CONVERSAO)]
        perfis = [os.path.join(pasta, 'perfil%d' % i) for i in range(PROCESSOS)]
        livres = list(perfis)
        with concurrent.futures.ThreadPoolExecutor(PROCESSOS) as executor:
            def lote(rtfs_do_lote):
                perfil = livres.pop()
                try:
                    converte(pasta, perfil, rtfs_do_lote, ambiente)
                finally:
                    livres.append(perfil)
            list(executor.map(lote, lotes))
        print('# Lines of text per page of LibreOffice\'s PDF of each fixture, measured by')
        print('# linhas_do_libreoffice.py with ' + versao)
        print('# fixture margin (twips, 0: as the file has it) [font size (half points) body line spacing]:')
        print('# lines on page 1, page 2, ...')
        for caso, rtf in zip(lista, rtfs):
            contagem = linhas_por_pagina(os.path.splitext(rtf)[0] + '.pdf')
            print('%s: %s' % (caso.chave(), ' '.join(map(str, contagem))))
    return 0


if __name__ == '__main__':
    sys.exit(main())
