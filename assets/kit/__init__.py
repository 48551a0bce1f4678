"""What the modules of art/ and sound/ make their pictures and sounds with; docs/assets.md is the guide."""
