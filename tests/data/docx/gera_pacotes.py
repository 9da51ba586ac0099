#!/usr/bin/env python3
"""Makes the DOCX packages of this folder (the DOCX reader's fuzz corpus,
beside the document parts *.xml): a whole report package, the same package
cut short, one whose names and links point outside the package, and one whose
part is far larger packed out than in. Our own content. Run it here."""

import struct
import zipfile
import zlib

W = ('xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
     'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"


def png_1x1():
    def pedaco(tipo, dados):
        return struct.pack("!I", len(dados)) + tipo + dados + struct.pack("!I", zlib.crc32(tipo + dados))
    return (b"\x89PNG\r\n\x1a\n" + pedaco(b"IHDR", struct.pack("!IIBBBBB", 1, 1, 8, 2, 0, 0, 0)) +
            pedaco(b"IDAT", zlib.compress(b"\0\xff\x00\x00")) + pedaco(b"IEND", b""))


TIPOS = """<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/>
<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
</Types>"""

RAIZ = f"""<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="r1" Type="{REL}/officeDocument" Target="word/document.xml"/></Relationships>"""

LIGACOES = f"""<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rCab" Type="{REL}/header" Target="header1.xml"/>
<Relationship Id="rRod" Type="{REL}/footer" Target="footer1.xml"/>
<Relationship Id="rEst" Type="{REL}/styles" Target="styles.xml"/>
<Relationship Id="rNum" Type="{REL}/numbering" Target="numbering.xml"/>
<Relationship Id="rImg" Type="{REL}/image" Target="media/image1.png"/>
<Relationship Id="rLink" Type="{REL}/hyperlink" Target="http://127.0.0.1/" TargetMode="External"/>
</Relationships>"""

DOCUMENTO = f"""<?xml version="1.0" encoding="UTF-8"?>
<w:document {W} xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"
 xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
 xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><w:body>
<w:p><w:pPr><w:pStyle w:val="Titulo"/><w:jc w:val="center"/></w:pPr><w:r><w:t>ULTRASSONOGRAFIA DAS MAMAS</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="1"/></w:numPr></w:pPr><w:r><w:t>Pele e tecido subcutâneo sem alterações.</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="1"/><w:numId w:val="1"/></w:numPr></w:pPr><w:r><w:rPr><w:rStyle w:val="Forte"/></w:rPr><w:t>Nódulo</w:t></w:r>
<w:r><w:rPr><w:vanish/></w:rPr><w:t>[oculto]</w:t></w:r><w:hyperlink r:id="rLink"><w:r><w:t> ligação</w:t></w:r></w:hyperlink></w:p>
<w:tbl><w:tblGrid><w:gridCol w:w="4500"/><w:gridCol w:w="4500"/></w:tblGrid>
<w:tr><w:tc><w:p><w:r><w:t>Mama direita</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>BI-RADS 2</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:drawing><wp:inline><wp:extent cx="914400" cy="914400"/><a:graphic><a:graphicData><pic:pic><pic:blipFill>
<a:blip r:embed="rImg"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>
<w:sectPr><w:headerReference w:type="default" r:id="rCab"/><w:footerReference w:type="default" r:id="rRod"/>
<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1701" w:right="1134" w:bottom="1134" w:left="1701" w:header="709" w:footer="709"/></w:sectPr>
</w:body></w:document>"""

CABECALHO = f"""<?xml version="1.0" encoding="UTF-8"?><w:hdr {W}><w:p><w:r><w:t>Clínica de Imagem</w:t></w:r></w:p></w:hdr>"""
RODAPE = f"""<?xml version="1.0" encoding="UTF-8"?><w:ftr {W}><w:p><w:r><w:t>Página </w:t></w:r>
<w:fldSimple w:instr="PAGE"><w:r><w:t>1</w:t></w:r></w:fldSimple><w:r><w:t> de </w:t></w:r>
<w:fldSimple w:instr="NUMPAGES"><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p></w:ftr>"""

ESTILOS = f"""<?xml version="1.0" encoding="UTF-8"?><w:styles {W}>
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Calibri" w:hAnsi="Calibri"/><w:sz w:val="22"/></w:rPr></w:rPrDefault>
<w:pPrDefault><w:pPr><w:spacing w:after="160" w:line="259" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:styleId="Titulo"><w:basedOn w:val="Titulo"/><w:rPr><w:b/><w:sz w:val="28"/></w:rPr></w:style>
<w:style w:type="character" w:styleId="Forte"><w:basedOn w:val="Forte2"/><w:rPr><w:b/></w:rPr></w:style>
<w:style w:type="character" w:styleId="Forte2"><w:basedOn w:val="Forte"/><w:rPr><w:i/></w:rPr></w:style>
</w:styles>"""

LISTAS = f"""<?xml version="1.0" encoding="UTF-8"?><w:numbering {W}>
<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/></w:lvl>
<w:lvl w:ilvl="1"><w:numFmt w:val="lowerRoman"/><w:lvlText w:val="%1.%2.%9)"/></w:lvl></w:abstractNum>
<w:num w:numId="1"><w:abstractNumId w:val="0"/><w:lvlOverride w:ilvl="0"><w:startOverride w:val="-7"/></w:lvlOverride></w:num>
<w:num w:numId="2"><w:abstractNumId w:val="2"/></w:num></w:numbering>"""


def pacote(nome, partes):
    with zipfile.ZipFile(nome, "w", zipfile.ZIP_DEFLATED) as z:
        for caminho, conteudo in partes:
            z.writestr(zipfile.ZipInfo(caminho, (2024, 3, 5, 10, 30, 0)), conteudo, zipfile.ZIP_DEFLATED)


def main():
    laudo = [("[Content_Types].xml", TIPOS), ("_rels/.rels", RAIZ), ("word/document.xml", DOCUMENTO),
             ("word/_rels/document.xml.rels", LIGACOES), ("word/header1.xml", CABECALHO),
             ("word/footer1.xml", RODAPE), ("word/styles.xml", ESTILOS), ("word/numbering.xml", LISTAS),
             ("word/media/image1.png", png_1x1())]
    pacote("laudo-completo.docx", laudo)
    with open("laudo-completo.docx", "rb") as f:
        inteiro = f.read()
    with open("laudo-cortado.docx", "wb") as f:
        f.write(inteiro[:len(inteiro) * 2 // 3])

    fora = LIGACOES.replace('Target="header1.xml"', 'Target="../../../../etc/passwd"').replace(
        'Target="footer1.xml"', 'Target="/word/document.xml"').replace(
        'Target="media/image1.png"', 'Target="file:///etc/shadow" TargetMode="External"')
    pacote("pacote-com-caminhos-de-fora.docx",
           [("[Content_Types].xml", TIPOS), ("_rels/.rels", RAIZ), ("word/document.xml", DOCUMENTO),
            ("word/_rels/document.xml.rels", fora), ("../../fora.xml", CABECALHO),
            ("/word/styles.xml", ESTILOS), ("word/document.xml", "<w:document/>")])

    pacote("parte-enorme-desempacotada.docx",
           [("[Content_Types].xml", TIPOS), ("_rels/.rels", RAIZ),
            ("word/document.xml", DOCUMENTO.replace("</w:body>", "<!--" + " " * (64 << 20) + "--></w:body>"))])


if __name__ == "__main__":
    main()
