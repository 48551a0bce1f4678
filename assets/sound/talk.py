"""The quick-talk phrases of each game, with their voices."""

from xml.etree.ElementTree import Element, SubElement

from build.output import xml_file
from build.sounds import sound_file, voices

SPOKEN = {
    "hello": "大家好，很高兴见到各位！",
    "hurry": "快点吧，花儿都谢了！",
    "praise": "你的牌打得太好了！",
    "think": "别催，让我想一想。",
    "luck": "今天手气真不错！",
    "network": "网络不好，请多包涵。",
    "stay": "不要走，再来一局！",
    "bye": "我先走了，下次再聚！",
    "partner": "和你合作真是太愉快了！",
    "friend": "朋友在哪里？快出来吧！",
    "banker": "我们联手，拦住庄家！",
}
OPENING, CLOSING = ["hello", "hurry", "praise"], ["think", "luck", "network", "stay", "bye"]
FOUR_PLAYERS = [*OPENING, "partner", "friend", *CLOSING]
CLIMBING_GAMES = {
    "talklist4": FOUR_PLAYERS,
    "talklistcy": FOUR_PLAYERS,
    "talklistts": FOUR_PLAYERS,
    "talklist3": [*OPENING, "partner", "banker", *CLOSING],
}

# The bull table shows its phrases without a voice.
BULL = [SPOKEN["hello"], SPOKEN["hurry"], "这把我坐庄，谁也别抢！", "牛气冲天，挡都挡不住！", "唉，又是没牛。",
        *(SPOKEN[name] for name in CLOSING)]

voices(SPOKEN, male="talk_m_", female="talk_w_", listed_in=())

root = Element("talk")
for game, names in CLIMBING_GAMES.items():
    for index, name in enumerate(names):
        SubElement(root, game, indexid=str(index), Text=SPOKEN[name],
                   talkm=sound_file("talk_m_" + name), talkw=sound_file("talk_w_" + name))
for index, words in enumerate(BULL):
    SubElement(root, "niulist", indexid=str(index), Text=words)
xml_file("TalkList.xml", root)
