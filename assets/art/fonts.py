from build.pictures import font
font("fonts/number_1.fnt", 32, "0123456789")
