#!/usr/bin/env python3
# Measures, once, the lines of text per page of LibreOffice's PDF of the
# paging fixtures, and prints them in the form of linhas-libreoffice.txt.
# Needs LibreOffice (soffice) and poppler-utils (pdftotext); the tests need
# neither LibreOffice nor this script.
#
#   python3 linhas_do_libreoffice.py > linhas-libreoffice.txt
#
# A line is the words whose boxes end within 2 points of each other (the
# test counts our PDF's lines the same way). "margens-3cm.rtf" is also
# measured with its four margins set to each of the other widths.
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PASTA = os.path.dirname(os.path.abspath(__file__))
MARGENS = [1134, 1417, 1440, 1701, 2268]
CASOS = [('margens-3cm.rtf', m) for m in MARGENS] + [('laudo-mamografia-e-mamas.rtf', 0)]


def com_margens(rtf, margem):
    if margem == 0:
        return rtf
    return re.sub(rb'\\marg([lrtb])\d+', lambda m: b'\\marg' + m.group(1) + str(margem).encode(), rtf)


def linhas_por_pagina(pdf):
    html = subprocess.run(['pdftotext', '-bbox', pdf, '-'], capture_output=True, text=True,
                          check=True).stdout
    html = re.sub(r'<!DOCTYPE[^>]*>', '', html).replace('xmlns="http://www.w3.org/1999/xhtml"', '')
    contagens = []
    for pagina in ET.fromstring(html).iter('page'):
        n, ultima = 0, None
        for base in sorted(float(w.get('yMax')) for w in pagina.iter('word')):
            if ultima is None or base - ultima > 2:
                n, ultima = n + 1, base
        contagens.append(n)
    return contagens


def main():
    versao = subprocess.run(['soffice', '--version'], capture_output=True, text=True).stdout.strip()
    print('# Lines of text per page of LibreOffice\'s PDF of each fixture, measured by')
    print('# linhas_do_libreoffice.py with ' + versao)
    print('# fixture margin (twips, 0: as the file has it): lines on page 1, page 2, ...')
    with tempfile.TemporaryDirectory() as pasta:
        for nome, margem in CASOS:
            with open(os.path.join(PASTA, nome), 'rb') as f:
                rtf = com_margens(f.read(), margem)
            base = os.path.join(pasta, '%s-%d' % (os.path.splitext(nome)[0], margem))
            with open(base + '.rtf', 'wb') as f:
                f.write(rtf)
            subprocess.run(['soffice', '--headless', '--convert-to', 'pdf', '--outdir', pasta, base + '.rtf'],
                           capture_output=True, check=True)
            print('%s %d: %s' % (nome, margem, ' '.join(map(str, linhas_por_pagina(base + '.pdf')))))
    return 0


if __name__ == '__main__':
    sys.exit(main())
