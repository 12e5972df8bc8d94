.lib "
