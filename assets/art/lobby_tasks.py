"""The task page, the sign-in calendar and the award box."""

from art import _sidebar
from build.pictures import picture, sheet
from kit import effects, parts
from kit.colours import BLUE, BROWN, GOLD_LETTERS, GREEN, GREY, ORANGE, PURPLE, RED, TEAL, WHITE

ICON = (80, 80)
DAY = (164, 224)
ROWS = {"sign_in": ("📆", RED), "moments": ("🌈", GREEN), "friend": ("💬", GREEN), "qq": ("👥", BLUE),
        "zone": ("⭐", BLUE), "upgrade": ("📱", PURPLE)}
DAILY_STEPS = {"meiri_38": TEAL, "meiei2_38": BLUE, "meiri3_38": PURPLE}
# The thirteen levels wear these in turn, three levels each.
MEDALS = [("🥉", BROWN), ("🥈", TEAL), ("🥇", BLUE), ("🏆", PURPLE), ("👑", RED)]


def daily_step(c, tone, stars):
    parts.round_button(c, "🃏", tone)
    for index in range(stars):
        c.star((c.w / 2 + (index - (stars - 1) / 2) * 22, c.h - 13), 12, 5.5, 5, GOLD_LETTERS, "#7a4a0e", 1.2)


def level(c, number):
    parts.round_button(c, *MEDALS[number // 3])
    c.part((c.w - 19, c.h - 15), (36, 28), parts.badge, str(number + 1))


def day(c, number, taken):
    tone = GREY if taken else RED if number == 5 else ORANGE
    parts.tile(c, tone, 18)
    parts.label(c, f"第{number}天", 26, (c.w / 2, 36), tone)
    with c.faded(0.55 if taken else 1):
        c.part((c.w / 2, 106), (70 + 12 * number, 56 + 8 * number), parts.bean_pile, (1, 2, 2, 3, 4)[number - 1])
    if taken:
        for colour, width in ((WHITE, 19), (GREEN.face, 13)):
            c.line([(52, 106), (74, 130), (116, 82)], colour, width)


@picture("tasks/award.png", (300, 200))
def award(c):
    effects.rays(c, radius=100, colour="#ffb62ec0")
    c.part(c.centre, (180, 136), parts.bean_pile, 4)
    effects.sparkles(c, 0.4, 7, 3)


picture("tasks/poster.png", _sidebar.POSTER, _sidebar.poster, GREEN, "做任务 赢豆", parts.bean_pile, 4)
for name, look in ROWS.items():
    picture(f"tasks/{name}.png", ICON, parts.round_button, *look)
for number in range(1, 6):
    picture(f"tasks/day_{number}.png", DAY, day, number, False)
    picture(f"tasks/day_{number}_taken.png", DAY, day, number, True)

with sheet("sheet/tasks.plist") as frame:
    _sidebar.tab_frames(frame, "Button_Day_Task", "📋", "每日任务")
    _sidebar.tab_frames(frame, "Button_sys_Task", "🏆", "系统任务")
    for stars, (name, tone) in enumerate(DAILY_STEPS.items(), 1):
        frame(f"{name}.png", ICON, daily_step, tone, stars)
    for number in range(13):
        frame(f"icon_xitong_{number}.png", ICON, level, number)
