"""What the players of the climbing games call out."""

from build.sounds import voices

RANKS = ["尖", "二", "三", "四", "五", "六", "七", "八", "九", "十", "勾", "圈", "凯"]
RUN_ORDER = dict(zip("3 4 5 6 7 8 9 10 j q k a".split(), RANKS[2:] + RANKS[:1]))
NEIGHBOURS = {low + high: RUN_ORDER[low] + RUN_ORDER[high] for low, high in zip(RUN_ORDER, list(RUN_ORDER)[1:])}

voices({f"{name}_{point}": words + rank
        for name, words in (("one", "一张"), ("two", "对"), ("three", "三个")) for point, rank in enumerate(RANKS, 1)})

voices({
    "twostr": "连对",
    "threestr": "飞机",
    "bomb_k105_1": "纯五十凯",
    "bomb_k105_2": "五十凯",
    "bomb_normal_4": "zha4 dan4",
    "bomb_more": "da4 zha4 dan4",
    "pass": "不要",
    "hou": "硬牌",
    "nohou": "不硬",
    "chadi": "查底",
    "jiefeng": "接风",
    "win": "哈哈，赢啦",
})

# The SY and TS rules know more kinds of play, and name the runs. One call serves two triples up to a 5 or a 6.
voices({
    **{f"twostr_{name}": ranks + "连对" for name, ranks in NEIGHBOURS.items()},
    **{f"threestr_{name}": ranks + "河马" for name, ranks in NEIGHBOURS.items() if name not in ("45", "56")},
    "threestr_56": "小河马",
    "threestr_1": "飞机",
    "twostr_678": "六七八连对",
    "twostr_789": "七八九连对",
    "bomb_fangk105": "方块五十凯",
    "bomb_meik105": "梅花五十凯",
    "bomb_hongk105": "红桃五十凯",
    "bomb_heik105": "黑桃五十凯",
    "bomb_4510k": "四套五十凯",
    "bomb_str": "摇摆",
    "bomb_str_2": "chao1 ji2 zha4 dan4",
    "bomb_7xi": "七喜",
    "bomb_8xi": "八喜",
    "bomb_kingbomb": "tian1 zha4",
    "bomb_7xi_beep": "我有七喜",
    "bomb_8xi_beep": "我有八喜",
    "bomb_kingbomb_beep": "wo3 you3 tian1 zha4",
}, listed_in=("music_cy.xml", "music_ts.xml"))
