#!/usr/bin/env python3
"""A name server for the isolated test run: it answers every query, over UDP
and TCP on 127.0.0.1:53, that the name does not exist, and writes one line
per query ("<name> <type>") to the given file. The tests must make none."""

import socket
import struct
import sys
import threading

TIPOS = {1: "A", 28: "AAAA", 5: "CNAME", 12: "PTR", 15: "MX", 16: "TXT", 33: "SRV", 65: "HTTPS"}


def nome_e_tipo(consulta):
    """The first question's name and type, as far as the bytes allow."""
    partes, i = [], 12
    while i < len(consulta) and consulta[i] != 0 and len(partes) < 128:
        tamanho = consulta[i]
        partes.append(consulta[i + 1:i + 1 + tamanho].decode("ascii", "replace"))
        i += 1 + tamanho
    tipo = struct.unpack("!H", consulta[i + 1:i + 3])[0] if i + 3 <= len(consulta) else 0
    return ".".join(partes) or ".", TIPOS.get(tipo, str(tipo))


def resposta(consulta):
    """The query back with the answer bit set and "no such name"."""
    if len(consulta) < 12:
        return None
    bandeiras = struct.unpack("!H", consulta[2:4])[0]
    bandeiras = 0x8000 | (bandeiras & 0x7900) | 0x0080 | 3  # QR, opcode and RD kept, RA, NXDOMAIN
    return consulta[:2] + struct.pack("!H", bandeiras) + consulta[4:6] + b"\0" * 6 + consulta[12:]


class Registro:
    def __init__(self, caminho):
        self.trava = threading.Lock()
        self.arquivo = open(caminho, "a", encoding="utf-8")

    def anota(self, consulta):
        nome, tipo = nome_e_tipo(consulta)
        with self.trava:
            self.arquivo.write(f"{nome} {tipo}\n")
            self.arquivo.flush()


def atende_udp(registro, udp):
    while True:
        consulta, origem = udp.recvfrom(4096)
        registro.anota(consulta)
        r = resposta(consulta)
        if r:
            udp.sendto(r, origem)


def atende_tcp(registro, tcp):
    while True:
        conexao, _ = tcp.accept()
        with conexao:
            conexao.settimeout(5)
            try:
                tamanho = struct.unpack("!H", conexao.recv(2))[0]
                consulta = b""
                while len(consulta) < tamanho:
                    pedaco = conexao.recv(tamanho - len(consulta))
                    if not pedaco:
                        break
                    consulta += pedaco
            except (OSError, struct.error):
                continue
            registro.anota(consulta)
            r = resposta(consulta)
            if r:
                conexao.sendall(struct.pack("!H", len(r)) + r)


def main():
    if len(sys.argv) != 3:
        sys.exit("uso: servidor_dns_contador.py <registro> <arquivo de pronto>")
    registro = Registro(sys.argv[1])
    udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    udp.bind(("127.0.0.1", 53))
    tcp = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    tcp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    tcp.bind(("127.0.0.1", 53))
    tcp.listen(16)
    threading.Thread(target=atende_tcp, args=(registro, tcp), daemon=True).start()
    with open(sys.argv[2], "w", encoding="utf-8"):
        pass
    atende_udp(registro, udp)


if __name__ == "__main__":
    main()
