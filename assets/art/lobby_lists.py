"""What the lobby's lists share."""

from build.pictures import picture
from kit import parts

picture("lobby/no_records.png", (120, 120), parts.icon, "📭")
