package net.zukdax.game;

import java.io.File;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Utilities for the library: the list of the asset folders. */
public final class YIVUtil {
    private static volatile String assetRoot = "assets";

    private YIVUtil() {}

    /** The folder at the top of the assets, as the activity set it up. */
    public static void setAssetRoot(String root) {
        assetRoot = root;
    }

    public static String assetRoot() {
        return assetRoot;
    }

    /** Called by the library: the names of the folders at the top of the assets, by name. */
    public static void initYivUtilsJni() {
        Calls.record("initYivUtilsJni");
        File[] entries = new File(assetRoot).listFiles(File::isDirectory);
        List<String> names = new ArrayList<>();
        if (entries != null)
            for (File entry : entries) names.add(entry.getName());
        String[] folders = names.toArray(new String[0]);
        Arrays.sort(folders);
        nativeGetAssetFolders(folders);
    }

    public static native void nativeGetAssetFolders(String[] folders);
}
