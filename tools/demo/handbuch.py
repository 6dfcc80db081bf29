#!/usr/bin/env python3
"""The short manuals of the demo and their topics files.

  handbuch.py pdf QUELLE ZIEL.pdf     writes the manual of the text QUELLE (data/Handbuch_<program>.txt)
                                      as a PDF: page 1 the title, page 2 the table of contents (named
                                      destination "Inhaltsverzeichnis"), every chapter on a page of its own
  handbuch.py themen QUELLE ZIEL.txt  writes the topics file: the table of contents of page 2, one line
                                      per chapter and section with a row of dots and its page number
                                      (Windows-1252, CR LF), as a user would copy it out of the manual
  handbuch.py pruefen DATA APP        checks that every manual text of DATA gives the topics file that
                                      lies beside it (data/Hilfethemen_*.txt) and a well-formed PDF, and
                                      that every topic key the sources in APP pass to the help as a
                                      literal has a line in its program's topics file

The text of a manual: the first line "Titel: <title>", then lines of the title page up to the first
chapter; "# <chapter>" begins a chapter (a new page), "= <section>" a section within it; other lines
are paragraphs (an empty line ends one). A section's title is the topic key the program's help
symbols look for, so the key's line in the topics file names the page of its section.
"""
import glob
import os
import re
import sys
import textwrap

# The program's manual text and the topics file its program reads (the topics file's name is the
# program's own setting).
HANDBUECHER = {
    "Handbuch_Velorin_6.txt": "Hilfethemen_KX6.txt",
    "Handbuch_Ternwick_Zarazuderud.txt": "Hilfethemen_Zarazuderud.txt",
    "Handbuch_Ternwick_DB_Editor.txt": "Hilfethemen_db_editor.txt",
}

SEITE_B, SEITE_H = 595, 842  # A4 in points
RAND = 56
INHALT_JE_SEITE = 52  # table of contents lines on a page
INHALT_BREITE = 78  # characters of a table of contents line


def lesen(quelle):
    with open(quelle, encoding="utf-8") as f:
        zeilen = [z.rstrip("\r\n") for z in f]
    if not zeilen or not zeilen[0].startswith("Titel: "):
        raise SystemExit(f"{quelle}: the first line must be 'Titel: <title>'")
    titel = zeilen[0][len("Titel: "):].strip()
    vorwort, kapitel = [], []
    for z in zeilen[1:]:
        if z.startswith("# "):
            kapitel.append({"titel": z[2:].strip(), "teile": []})
        elif z.startswith("= "):
            if not kapitel:
                raise SystemExit(f"{quelle}: section '{z}' before the first chapter")
            kapitel[-1]["teile"].append(("abschnitt", z[2:].strip()))
        elif kapitel:
            kapitel[-1]["teile"].append(("text", z))
        else:
            vorwort.append(z)
    return titel, vorwort, kapitel


def absaetze(zeilen):
    """Joins the lines of a text into paragraphs (an empty line ends one)."""
    out, cur = [], []
    for z in zeilen:
        if z.strip():
            cur.append(z.strip())
        elif cur:
            out.append(" ".join(cur))
            cur = []
    if cur:
        out.append(" ".join(cur))
    return out


def inhaltsseiten(kapitel):
    """The pages the table of contents takes from page 2 on."""
    n = sum(1 + sum(1 for art, _ in kap["teile"] if art == "abschnitt") for kap in kapitel)
    return max(1, -(-n // INHALT_JE_SEITE))


def inhalt(kapitel):
    """The table of contents: (text, page) per chapter and section; the chapters follow it."""
    zeilen = []
    erste = 2 + inhaltsseiten(kapitel)
    for k, kap in enumerate(kapitel, 1):
        seite = erste + k - 1
        zeilen.append((f"{k}  {kap['titel']}", seite))
        n = 0
        for art, text in kap["teile"]:
            if art == "abschnitt":
                n += 1
                zeilen.append((f"   {k}.{n}  {text}", seite))
    return zeilen


def inhaltszeile(text, seite):
    punkte = max(3, INHALT_BREITE - len(text) - len(str(seite)) - 2)
    return f"{text} {'.' * punkte} {seite}"


def themen(quelle):
    _, _, kapitel = lesen(quelle)
    return "".join(inhaltszeile(t, s) + "\r\n" for t, s in inhalt(kapitel)).encode("cp1252")


def pdf_text(s):
    b = s.encode("cp1252")
    return b.replace(b"\\", b"\\\\").replace(b"(", b"\\(").replace(b")", b"\\)")


def seite_inhalt(zeilen):
    """A page's content stream: zeilen are (font size, bold or "mono", text) from the top."""
    out = [b"BT"]
    y = SEITE_H - RAND
    for groesse, fett, text in zeilen:
        y -= groesse + 4
        schrift = b"F3" if fett == "mono" else b"F2" if fett else b"F1"
        out.append(b"/%s %d Tf 1 0 0 1 %d %d Tm (%s) Tj" % (schrift, groesse, RAND, y, pdf_text(text)))
    out.append(b"ET")
    return b"\n".join(out)


def umbrechen(text, breite=90):
    return textwrap.wrap(text, breite) or [""]


def seiten(titel, vorwort, kapitel):
    s1 = [(20, True, titel), (10, False, "")]
    for a in absaetze(vorwort):
        s1 += [(10, False, z) for z in umbrechen(a)] + [(10, False, "")]
    alle = [s1]
    verzeichnis = [(8, "mono", inhaltszeile(t, s)) for t, s in inhalt(kapitel)]
    for i in range(0, len(verzeichnis), INHALT_JE_SEITE):
        kopf = [(16, True, "Inhaltsverzeichnis"), (10, False, "")] if i == 0 else []
        alle.append(kopf + verzeichnis[i:i + INHALT_JE_SEITE])
    for k, kap in enumerate(kapitel, 1):
        s = [(16, True, f"{k}  {kap['titel']}"), (10, False, "")]
        n, text = 0, []

        def fliessen():
            nonlocal s, text
            for a in absaetze(text):
                s += [(10, False, z) for z in umbrechen(a)] + [(10, False, "")]
            text = []

        for art, inhalt_ in kap["teile"]:
            if art == "abschnitt":
                fliessen()
                n += 1
                s += [(12, True, f"{k}.{n}  {inhalt_}")]
            else:
                text.append(inhalt_)
        fliessen()
        alle.append(s)
    for i, s in enumerate(alle, 1):
        if sum(groesse + 4 for groesse, _, _ in s) > SEITE_H - 2 * RAND:
            raise SystemExit(f"page {i}: its {len(s)} lines do not fit on the page")
        s.append((8, False, ""))
    return alle


def pdf(quelle):
    titel, vorwort, kapitel = lesen(quelle)
    alle = seiten(titel, vorwort, kapitel)
    objekte = []  # bodies, object number = index + 1

    def neu(body):
        objekte.append(body)
        return len(objekte)

    katalog = neu(None)
    baum = neu(None)
    f1 = neu(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")
    f2 = neu(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>")
    f3 = neu(b"<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>")
    kinder = []
    for s in alle:
        strom = seite_inhalt(s)
        inhalt_nr = neu(b"<< /Length %d >>\nstream\n%s\nendstream" % (len(strom), strom))
        kinder.append(neu(b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] /Resources << /Font << /F1 %d 0 R /F2 %d 0 R /F3 %d 0 R >> >> /Contents %d 0 R >>"
                          % (baum, SEITE_B, SEITE_H, f1, f2, f3, inhalt_nr)))
    objekte[baum - 1] = b"<< /Type /Pages /Kids [%s] /Count %d >>" % (b" ".join(b"%d 0 R" % k for k in kinder), len(kinder))
    objekte[katalog - 1] = (b"<< /Type /Catalog /Pages %d 0 R /Dests << /Inhaltsverzeichnis [%d 0 R /XYZ null null null] >> >>"
                            % (baum, kinder[1]))
    info = neu(b"<< /Title (%s) /Producer (tools/demo/handbuch.py) >>" % pdf_text(titel))
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    lagen = []
    for i, body in enumerate(objekte, 1):
        lagen.append(len(out))
        out += b"%d 0 obj\n%s\nendobj\n" % (i, body)
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objekte) + 1)
    out += b"".join(b"%010d 00000 n \n" % l for l in lagen)
    out += b"trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objekte) + 1, katalog, info, xref)
    return bytes(out), len(alle)


def schreiben(ziel, daten):
    tmp = ziel + ".tmp"
    with open(tmp, "wb") as f:
        f.write(daten)
    os.replace(tmp, ziel)


# The topics file of the program whose sources lie in a folder of app/ (the rest is Velorin_6's).
ORDNER_THEMEN = {"scanner": "Hilfethemen_Zarazuderud.txt", "dbeditor": "Hilfethemen_db_editor.txt"}


def schluessel(app):
    """The topic keys that help symbols pass as literals: (key, topics file, source file)."""
    muster = re.compile(r'HilfeFunktion\(\s*[01]\s*,\s*\d+\s*,\s*"([^"]+)"')
    for datei in sorted(glob.glob(os.path.join(app, "**", "*.cpp"), recursive=True)):
        ordner = os.path.relpath(datei, app).split(os.sep)[0]
        with open(datei, encoding="utf-8") as f:
            for m in muster.finditer(f.read()):
                yield m.group(1), ORDNER_THEMEN.get(ordner, "Hilfethemen_KX6.txt"), datei


def pruefen(data, app):
    fehler = []
    for key, themendatei, datei in schluessel(app):
        try:
            with open(os.path.join(data, themendatei), "rb") as f:
                text = f.read()
        except OSError:
            continue  # named below
        if key.encode("cp1252") not in text:
            fehler.append(f"{datei}: the topic key '{key}' has no line in {themendatei}")
    for handbuch, themendatei in HANDBUECHER.items():
        quelle = os.path.join(data, handbuch)
        try:
            with open(os.path.join(data, themendatei), "rb") as f:
                vorhanden = f.read()
        except OSError as e:
            fehler.append(f"{themendatei}: {e.strerror}")
            continue
        if vorhanden != themen(quelle):
            fehler.append(f"{themendatei} differs from the table of contents of {handbuch} "
                          f"(python3 tools/demo/handbuch.py themen data/{handbuch} data/{themendatei})")
        daten, n = pdf(quelle)
        # Every object stands where the cross-reference table says, and the page count is the one the
        # topics file's last page number needs.
        xref = int(daten.rsplit(b"startxref\n", 1)[1].split(b"\n")[0])
        tabelle = daten[xref:].split(b"\n")
        anzahl = int(tabelle[1].split()[1])
        for i in range(1, anzahl):
            lage = int(tabelle[2 + i].split()[0])
            if not daten[lage:].startswith(b"%d 0 obj" % i):
                fehler.append(f"{handbuch}: object {i} is not at {lage}")
        letzte = max(int(z.rsplit(b" ", 1)[1]) for z in vorhanden.splitlines() if z.strip())
        if letzte != n:
            fehler.append(f"{handbuch}: {n} pages, the topics file names page {letzte}")
    for f in fehler:
        print(f, file=sys.stderr)
    return 1 if fehler else 0


def main(argv):
    if len(argv) == 3 and argv[0] == "pdf":
        schreiben(argv[2], pdf(argv[1])[0])
    elif len(argv) == 3 and argv[0] == "themen":
        schreiben(argv[2], themen(argv[1]))
    elif len(argv) == 3 and argv[0] == "pruefen":
        return pruefen(argv[1], argv[2])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
