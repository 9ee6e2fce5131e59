#!/usr/bin/env python3
"""Prints the benchmark table from the figures the bench programs wrote."""
import json
import re
import sys
from pathlib import Path

vysledky = Path(sys.argv[1])


def radek(nazev, hodnota, podlaha, pomer, cil, v_rozpoctu=True):
    splneno = "yes" if pomer <= cil and v_rozpoctu else "NO"
    print(f"| {nazev} | {hodnota} | {podlaha} | {pomer:.2f}x | <= {cil}x | {splneno} |")


print("| figure | Kodovar | floor | ratio | goal | met |")
print("|---|---|---|---|---|---|")

panely = vysledky / "panely.txt"
if panely.exists():
    for line in panely.read_text().splitlines():
        nazev, nase, podlaha = line.split("\t")
        nase, podlaha = float(nase), float(podlaha)
        radek(f"click to filled panes: {nazev}", f"{nase:.2f} ms", f"{podlaha:.2f} ms", nase / podlaha, 1.2)

# The window's frame against the runtime's own step on the same scripts; the frame must also fit
# its time budget.
nahled = vysledky / "nahled.txt"
if nahled.exists():
    rozpocty = {"frame": 16.0, "step": 10.0}
    for line in nahled.read_text().splitlines():
        nazev, nase, podlaha = line.split("\t")
        nase, podlaha = float(nase), float(podlaha)
        # A restart is the check plus Create's run; reading each event a second time would
        # show as half again the check.
        if nazev.startswith("restart"):
            radek(f"preview {nazev} against the check alone", f"{nase:.2f} ms",
                  f"{podlaha:.2f} ms", nase / podlaha, 1.2)
            continue
        rozpocet = rozpocty[nazev.split()[0]]
        radek(f"preview {nazev} (budget {rozpocet:.0f} ms)", f"{nase:.2f} ms", f"{podlaha:.2f} ms",
              nase / podlaha, 1.5, nase <= rozpocet)

data = json.loads((vysledky / "generatory.json").read_text())
rady = {}
for b in data["benchmarks"]:
    m = re.fullmatch(r"(BM_\w+)/(\d+)_min", b["name"])
    if m:
        rady.setdefault(m.group(1), []).append((int(m.group(2)), b["cpu_time"]))
    if b["name"].endswith("_BigO"):
        rady.setdefault(b["name"][:-5] + "_bigo", b["big_o"])
for nazev, body in rady.items():
    if nazev.endswith("_bigo"):
        continue
    body.sort()
    for (n1, t1), (n2, t2) in zip(body, body[1:]):
        if n2 == 10 * n1:
            radek(f"growth {nazev[3:]} {n1}->{n2}", f"{t2 / 1e3:.1f} us", f"10 x {t1 / 1e3:.1f} us",
                  t2 / t1 / 10, 1.1)
    print(f"| complexity {nazev[3:]} | {rady.get(nazev + '_bigo', '?')} | O(N) | | | |")

precti = vysledky / "precti.json"
if precti.exists():
    casy = {b["name"]: b["cpu_time"] for b in json.loads(precti.read_text())["benchmarks"]}
    for druh, popis in (("Nastaveni", "settings (1,000 entries x 10 values, 10 actions)"),
                        ("Titulky", "credits (20,000 positions and persons)")):
        cteni_ns, generovani_ns = casy[f"BM_{druh}_precti_min"], casy[f"BM_{druh}_generuj_min"]
        radek(f"read back against generate: {popis}", f"{cteni_ns / 1e6:.2f} ms",
              f"{generovani_ns / 1e6:.2f} ms", cteni_ns / generovani_ns, 2.0)
    nejdele_ns = casy["BM_Titulky_10MB_min"]
    radek("refusing a 10 MB paste (slowest case)", f"{nejdele_ns / 1e6:.2f} ms", "1000 ms",
          nejdele_ns / 1e9, 1.0)

start = vysledky / "start.txt"
if start.exists():
    hodnoty = dict(line.split("\t") for line in start.read_text().splitlines())
    for druh, jednotka in (("cas", "ms"), ("pamet", "MiB")):
        nase, podlaha = float(hodnoty[f"kodovar_{druh}"]), float(hodnoty[f"holy_{druh}"])
        jmeno = "start-up time" if druh == "cas" else "start-up peak memory"
        radek(jmeno, f"{nase:.1f} {jednotka}", f"{podlaha:.1f} {jednotka}", nase / podlaha, 1.5)

# The Windows build under wine: time only, as wine's own processes would be counted in memory.
start_windows = vysledky / "start_windows.txt"
if start_windows.exists():
    hodnoty = dict(line.split("\t") for line in start_windows.read_text().splitlines())
    nase, podlaha = float(hodnoty["kodovar_cas"]), float(hodnoty["holy_cas"])
    radek("start-up time, Windows build under wine", f"{nase:.1f} ms", f"{podlaha:.1f} ms",
          nase / podlaha, 1.25)

hledani = vysledky / "hledani.txt"
if hledani.exists():
    nase, podlaha = map(float, hledani.read_text().split())
    radek("search per keystroke (median)", f"{nase:.2f} us", f"{podlaha:.2f} us", nase / podlaha, 2.0)

for soubor in ("cteni.txt", "kontrola_pole.txt"):
    figury = vysledky / soubor
    if not figury.exists():
        continue
    for line in figury.read_text().splitlines():
        nazev, nase, podlaha, jednotka, cil = line.split("\t")
        nase, podlaha = float(nase), float(podlaha)
        radek(nazev, f"{nase:.2f} {jednotka}", f"{podlaha:.2f} {jednotka}", nase / podlaha, int(cil))
