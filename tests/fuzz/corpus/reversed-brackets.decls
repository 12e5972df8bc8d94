Rev%)x(:"r"
