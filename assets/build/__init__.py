"""Makes the package of pictures, sounds, layouts and data files from the text sources beside this folder."""
