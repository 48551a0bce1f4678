"""The number fonts that several scenes share."""

from build.pictures import font
from kit.colours import GOLD_LETTERS

DIGITS = "0123456789"
AMOUNT = DIGITS + "+-x×,.:/%万亿"

font("fonts/number_1.fnt", 32, AMOUNT, fill=GOLD_LETTERS, edge="#6b2a08", outline=2)
font("fonts/number_gold.fnt", 52, AMOUNT, fill=GOLD_LETTERS, edge="#6b1c08", outline=3)
font("fonts/number_silver.fnt", 52, AMOUNT, fill=("#ffffff", "#a9c8ea"), edge="#1d3558", outline=3)
font("fonts/number_7.fnt", 30, DIGITS, fill="#b0261a")
font("fonts/clockNum_0.fnt", 30, DIGITS, fill="#b0261a")
